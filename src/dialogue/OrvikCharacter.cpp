#include "dialogue/OrvikCharacter.h"

namespace Kestrune::Storyflow {

void OrvikCharacter::Describe(Engine::Type<OrvikCharacter>& type) {
    type.Base<Character>()
        .Field("isSaveManagerValue", &OrvikCharacter::isSaveManagerValue)
        .Field("characterNameText", &OrvikCharacter::characterNameText);
}

} // namespace Kestrune::Storyflow
