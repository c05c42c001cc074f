#pragma once

#include "engine/scene/Component.h"

namespace Flow {

/// Somebody who speaks. Characters are templates, compared by identity; a script names one by its file.
class Character : public Engine::Component {
public:
    static void Describe(Engine::Type<Character>& type);

    static constexpr std::string_view folder = "StoryflowCharacters";
    /// The kind of name of a described field that names a say dialog.
    static constexpr std::string_view sayDialogName = "say dialog";

    const std::string& NameText() const { return nameText; }
    Engine::Color NameColor() const { return nameColor; }
    /// The name of the say dialog that it prefers; empty when it has none.
    const std::string& PreferredDialog() const { return setSayDialog; }

private:
    std::string nameText;
    Engine::Color nameColor;
    std::string setSayDialog;
};

} // namespace Flow
