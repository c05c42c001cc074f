#pragma once

#include "narrative/actors/ActorVisualConfiguration.h"

#include <array>
#include <map>

namespace Engine {
class Object;
class SpriteRenderer;
} // namespace Engine

namespace Kestrune::NarrativeEngine {

/// An actor's body parts, sorted into families by what their names contain, and the rules by which a configuration
/// dresses each family.
class ActorWardrobe {
public:
    /// A part joins the first family that its name fits and that has no part of that name yet.
    explicit ActorWardrobe(const Engine::Object& actor);

    void Apply(Data::BodyConfigMask influence, const Data::VisualConfigurationChunkData& chunk) const;
    void RemoveExtraObjects() const;

private:
    enum class Family { Skin, Cloth, Hair, Sprite, Item };
    using StringSpriteRenderer = std::map<std::string, Engine::Ref<Engine::SpriteRenderer>>;

    /// Null when the family has no such part.
    Engine::SpriteRenderer* Find(Family family, const std::string& name) const;
    void Dress(Data::BodyConfigMask influence, const Data::VisualConfigurationChunkData& chunk) const;
    void AddExtraObjects(const Data::VisualConfigurationChunkData& chunk) const;

    std::map<Family, StringSpriteRenderer> families;
};

} // namespace Kestrune::NarrativeEngine
