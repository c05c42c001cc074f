/*
 * Describes a character's own fields, and reports mistakes in the text that can replace its
 * displayed name.
 */
#include "dialogue/OrvikCharacter.h"

#include "dialogue/SubstituteText.h"
#include "engine/core/Problems.h"

namespace Kestrune::Storyflow {

void OrvikCharacter::Describe(Engine::Type<OrvikCharacter>& type) {
    type.Base<Character>()
        .Field("isSaveManagerValue", &OrvikCharacter::isSaveManagerValue)
        .Field("characterNameText", &OrvikCharacter::characterNameText);
}

void OrvikCharacter::Validate(Engine::Problems& problems) const {
    // An empty result means no mistake. The text is checked even while isSaveManagerValue is off.
    if (const std::string mistake = SubstituteText::FindMistake(characterNameText, nullptr); !mistake.empty()) {
        problems.Add(Origin(), mistake);
    }
}

} // namespace Kestrune::Storyflow
