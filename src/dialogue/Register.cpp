#include "dialogue/Register.h"

#include "dialogue/AssetRecords.h"
#include "dialogue/DateTimeVariable.h"
#include "dialogue/NarrativeAssets.h"
#include "dialogue/SceneEventInvoker.h"
#include "dialogue/commands/AdCommands.h"
#include "dialogue/commands/AnalyticsCommands.h"
#include "dialogue/commands/CharacterCommands.h"
#include "dialogue/commands/GameCommands.h"
#include "dialogue/commands/OrvikActorSay.h"
#include "dialogue/commands/OrvikConversation.h"
#include "dialogue/commands/OrvikSay.h"
#include "dialogue/commands/OrvikStopBlockAndResetActiveDialog.h"
#include "dialogue/commands/OrvikStoreMenu.h"
#include "dialogue/commands/UnlockCommands.h"
#include "dialogue/commands/ZDOrvikMenu.h"
#include "dialogue/dialogs/MenuDialogButton.h"
#include "dialogue/dialogs/OrvikGlintSayDialog.h"
#include "dialogue/dialogs/OrvikGlintWriter.h"
#include "engine/assets/Checks.h"
#include "flowchart/Register.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::Storyflow {
namespace {

std::optional<std::string> ReadSaved(const std::string& name) {
    const VariableBase* variable = SaveManager::GetPersistentVariableBase(name);
    return variable ? std::optional(variable->Value()) : std::nullopt;
}

void WriteSaved(const std::string& name, const std::string& value) {
    if (VariableBase* variable = SaveManager::GetPersistentVariableBase(name)) {
        variable->SetValueText(value);
    }
}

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
    Engine::Register<OrvikMenu, ZDOrvikMenu, OrvikStoreMenu>();
    Engine::Register<SceneEventInvoker, SceneEventSummoner>();

    using namespace Zandoro;
    Engine::Register<ChangeToScene, OrvikDebugLog, OrvikSetLanguage, OrvikSavePersistetData, SetBasicCurtain, TryBuy>();
    Engine::Register<ShowAd, AdAvailability, WatchAdCommand>();
    Engine::Register<SendAnalytic, SendServiceAnalitics, SendIntroAnalytic, SendAttributionAnalitics,
                     SendEngineAnalitic>();
    Engine::Register<UnlockMiscItemCommand, UnlockStoryItemCommand, UnlockSavedCharacter,
                     RemoveCharacterFromListCommand, ThrowUnlockBFD, ThrowEmployeeUnlockBFD, UpdateCharacterList>();
    Engine::Register<SetEmployeeAfterDialog, SetEmployeeSkin, SpecialCharacterLeave>();
}

} // namespace Kestrune::Storyflow
