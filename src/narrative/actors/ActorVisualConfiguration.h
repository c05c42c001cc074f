#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Engine {
class Sprite;
}
namespace Flow {
class Character;
}

namespace Kestrune::NarrativeEngine::Data {

/// Which renderers a configuration touches, and what it sets on them.
enum class BodyConfigMask {
    Hair = 1,
    Skin = 2,
    Cloth = 4,
    SkinMovable = 8,
    HairColor = 16,
    Sprite = 32,
    SkinSprite = 64,
    HairWithoutColor = 128,
    LayeredCloth = 256,
    ClothLayeredPositionOnly = 512,
    ClothLayeredSpriteOnly = 1024,
    ClothLayeredSortingOnly = 2048,
    ClothHat = 4096,
    Naked = 8192,
    Item = 16384,
};

using SerializableColor = Engine::Color;

/// A further sprite hung on a body part, such as a badge. Its place is given in the world.
struct VisualConfigurationExtraObject {
    static void Describe(Engine::Type<VisualConfigurationExtraObject>& type);

    Engine::Ref<Engine::Sprite> sprite;
    int sortingOrder = 0;
    Engine::Vec2 positionOffSet;
    float rotationOffset = 0;
    Engine::Vec2 localScale{1};
    SerializableColor color;
};

/// The look of one body part.
struct VisualConfigurationChunkData {
    static void Describe(Engine::Type<VisualConfigurationChunkData>& type);

    std::string targetGameObjectName;
    Engine::Ref<Engine::Sprite> sprite;
    SerializableColor color;
    bool enabled = true;
    int sortingOrder = 0;
    Engine::Vec2 positionOffSet;
    float rotationOffset = 0;
    Engine::List<VisualConfigurationExtraObject> extraObjects;
};

/// An outfit, a hairdo or a held item.
struct VisualConfigurationData {
    static void Describe(Engine::Type<VisualConfigurationData>& type);

    int id = 0;
    BodyConfigMask influence{};
    std::string configurationName;
    std::string uniqueId;
    Engine::List<VisualConfigurationChunkData> configurationChunks;
};

} // namespace Kestrune::NarrativeEngine::Data

namespace Kestrune::NarrativeEngine::Scriptable {

/// All the looks that one character's actor can be given.
class ActorVisualConfiguration final : public Engine::Asset {
public:
    static void Describe(Engine::Type<ActorVisualConfiguration>& type);

    std::string characterName;
    Engine::Ref<Flow::Character> character;
    Engine::List<Data::VisualConfigurationData> configurations;
};

} // namespace Kestrune::NarrativeEngine::Scriptable

/// Finds an actor's looks among those in "ActorConfigurations/": the first that fits, or none.
namespace Kestrune::NarrativeEngine::Utils::ActorConfigurationHelper {

/// The first lookup does this by itself.
void Init();
Engine::Ref<Scriptable::ActorVisualConfiguration> GetConfigurationForActor(std::string_view characterName);
Engine::Ref<Scriptable::ActorVisualConfiguration>
GetConfigurationForActor(const Engine::Ref<Flow::Character>& character);

} // namespace Kestrune::NarrativeEngine::Utils::ActorConfigurationHelper
