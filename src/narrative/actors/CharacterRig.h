#pragma once

#include "engine/core/Codec.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {
class Sprite;
}

namespace Kestrune::NarrativeEngine {

/// The parts of one character's drawing, by group. Content writes the file: `Art/Cast/pim`.
struct CharacterArt {
    std::map<std::string_view, Engine::Ref<Engine::Sprite>> parts;
};

/// Everybody in the game has the same build, so one template and one set of clips move them all. This dresses that
/// template: each object below it named "Sprite_<group>" shows that group of the art. It also squashes when pressed.
class CharacterRig final : public Engine::Component, public Engine::PointerDownHandler {
public:
    static void Describe(Engine::Type<CharacterRig>& type);

    void Wear(const CharacterArt& look);
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override { Wear(art); }

    CharacterArt art;
};

} // namespace Kestrune::NarrativeEngine

template <>
struct Engine::Codec<Kestrune::NarrativeEngine::CharacterArt> {
    using Art = Kestrune::NarrativeEngine::CharacterArt;

    static void Load(Art& art, const Node& node, Reader& reader);
    static Node Save(const Art& art, SaveStyle style);
};
