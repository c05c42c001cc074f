/*
 * Describes a character's fields to the engine, marking setSayDialog as the name of a say dialog.
 */
#include "flowchart/Character.h"

#include "engine/core/Type.h"

namespace Flow {

void Character::Describe(Engine::Type<Character>& type) {
    type.Field("nameText", &Character::nameText)
        .Field("nameColor", &Character::nameColor)
        .Field("setSayDialog", &Character::setSayDialog, sayDialogName);
}

} // namespace Flow
