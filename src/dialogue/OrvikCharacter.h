#pragma once

#include "engine/core/Type.h"
#include "flowchart/Character.h"

namespace Kestrune::Storyflow {

/// A character of the game. Its name text identifies it, so the name that the player reads can be another one: a text
/// key, or a name from the save.
class OrvikCharacter final : public Flow::Character {
public:
    static void Describe(Engine::Type<OrvikCharacter>& type);

    /// Whether the name box shows `CharacterNameText` instead of the name text.
    bool IsSaveManagerValue() const { return isSaveManagerValue; }
    const std::string& CharacterNameText() const { return characterNameText; }

    void Validate(Engine::Problems& problems) const override;

private:
    bool isSaveManagerValue = false;
    std::string characterNameText;
};

} // namespace Kestrune::Storyflow
