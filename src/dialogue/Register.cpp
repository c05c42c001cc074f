/*
 * Connects the dialogue module to the engine and the flowchart library. RegisterDialogueTypes
 * registers the flowchart types first, then hands the library two functions for saved variables
 * and one that tests say dialog names, and finally registers this module's own types. The helpers
 * are passed on as plain functions, so the flowchart side can read and write saved values through
 * them.
 */
#include "dialogue/Register.h"

#include "dialogue/AssetRecords.h"
#include "dialogue/DateTimeVariable.h"
#include "dialogue/NarrativeAssets.h"
#include "dialogue/commands/OrvikActorSay.h"
#include "dialogue/commands/OrvikConversation.h"
#include "dialogue/commands/OrvikSay.h"
#include "dialogue/commands/OrvikStopBlockAndResetActiveDialog.h"
#include "dialogue/commands/OrvikStoreMenu.h"
#include "dialogue/commands/SendIntroAnalytic.h"
#include "dialogue/commands/ZDOrvikMenu.h"
#include "dialogue/dialogs/MenuDialogButton.h"
#include "dialogue/dialogs/OrvikGlintSayDialog.h"
#include "dialogue/dialogs/OrvikGlintWriter.h"
#include "engine/assets/Checks.h"
#include "flowchart/Register.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::Storyflow {
namespace {

// A name that the save manager does not know gives nullopt, which a caller can tell apart from a
// variable whose saved text is empty.
std::optional<std::string> ReadSaved(const std::string& name) {
    const VariableBase* variable = SaveManager::GetPersistentVariableBase(name);
    return variable ? std::optional(variable->Value()) : std::nullopt;
}

// Writes only to a variable that already exists; an unknown name is ignored without a message.
void WriteSaved(const std::string& name, const std::string& value) {
    if (VariableBase* variable = SaveManager::GetPersistentVariableBase(name)) {
        variable->SetValueText(value);
    }
}

// An empty result means that the name is good; otherwise the result is the message itself.
std::string TestSayDialogName(std::string_view name) {
    return NarrativeAssets::GetDialogNames().Contains(name) ? "" : "there is no say dialog " + std::string(name);
}

} // namespace

void RegisterDialogueTypes() {
    Flow::RegisterFlowchartTypes();
    Flow::Variable::SetSaveAccess({ReadSaved, WriteSaved});
    Engine::Checks::AddNameKind(Flow::Character::sayDialogName, TestSayDialogName);

    Engine::Register<FlowchartAssetRecord, CharactersAssetRecord, SayDialogAssetRecord, OrvikMenuAssetRecord>();
    Engine::Register<OrvikFlowchart, OrvikCharacter, DateTimeVariable>();
    Engine::Register<OrvikSayDialog, OrvikGlintSayDialog, OrvikGlintWriter, OrvikStoryflowGlintPlayer>();
    Engine::Register<OrvikMenuDialog, MenuDialogButton, ZDOrvikMenuButton>();
    Engine::Register<OrvikSay, OrvikActorSay, OrvikConversation, OrvikStopBlockAndResetActiveDialog>();
    Engine::Register<SendIntroAnalytic>();
    Engine::Register<OrvikMenu, ZDOrvikMenu, OrvikStoreMenu>();
}

} // namespace Kestrune::Storyflow
