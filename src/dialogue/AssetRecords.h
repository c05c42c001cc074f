/*
 * Binds each kind of dialogue template to two places: `path`, from which the record itself is
 * loaded, and the folder given to the base, which Refresh scans for templates. Apart from the
 * characters, the kinds keep the base's key, the name of the template's object.
 */
#pragma once

#include "dialogue/BaseAssetRecord.h"
#include "dialogue/OrvikCharacter.h"
#include "dialogue/OrvikFlowchart.h"
#include "dialogue/dialogs/OrvikMenuDialog.h"
#include "dialogue/dialogs/OrvikSayDialog.h"

namespace Kestrune::Storyflow {

struct FlowchartAssetRecord final : BaseAssetRecord<OrvikFlowchart> {
    static constexpr std::string_view path = "StoryflowFlowcharts/FlowchartRecord";

    // The base stores the folder as a string_view, so the text passed must outlive the record, as
    // a literal does.
    FlowchartAssetRecord() : BaseAssetRecord("StoryflowFlowcharts") {}
};

/// Characters go by their name text; one with "TEMP" in it is a draft, and is left out.
struct CharactersAssetRecord final : BaseAssetRecord<OrvikCharacter> {
    static constexpr std::string_view path = "StoryflowCharacters/CharactersRecord";

    CharactersAssetRecord() : BaseAssetRecord(Flow::Character::folder) {}

private:
    std::optional<std::string> KeyOf(const OrvikCharacter& character) const override {
        const std::string& name = character.NameText();
        // The match is case-sensitive and holds anywhere in the name: "GuardTEMP" is left out,
        // "Temp guard" stays.
        return name.find("TEMP") == std::string::npos ? std::optional(name) : std::nullopt;
    }
};

struct SayDialogAssetRecord final : BaseAssetRecord<OrvikSayDialog> {
    static constexpr std::string_view path = "SayDialogs/SayDialogRecord";

    SayDialogAssetRecord() : BaseAssetRecord("SayDialogs") {}
};

struct OrvikMenuAssetRecord final : BaseAssetRecord<OrvikMenuDialog> {
    static constexpr std::string_view path = "StoryflowMenuDialog/MenuDialogRecord";

    OrvikMenuAssetRecord() : BaseAssetRecord("StoryflowMenuDialog") {}
};

} // namespace Kestrune::Storyflow
