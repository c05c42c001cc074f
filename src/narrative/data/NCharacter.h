#pragma once

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Kestrune::NarrativeEngine {

/// Labels an object with the character that it shows, for tools.
class NCharacter final : public Engine::Component {
public:
    static void Describe(Engine::Type<NCharacter>& type) {
        type.Field("characterId", &NCharacter::characterId)
            .Field("characterName", &NCharacter::characterName)
            .Field("characterPortrait", &NCharacter::characterPortrait);
    }

    int characterId = 0;
    std::string characterName;
    Engine::Ref<Engine::Sprite> characterPortrait;
};

} // namespace Kestrune::NarrativeEngine
