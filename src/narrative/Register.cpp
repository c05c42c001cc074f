/*
 * Makes the narrative module known to the engine: registers its types, adds a check for names that
 * stand for activity ids, and hooks two initializers into scene loading. The check and the hooks
 * are handed over as functions, not run here, so registration itself looks up no activity.
 * TestActivityId does that lookup when the check is run, against the activity database.
 */
#include "narrative/Register.h"

#include "engine/assets/Checks.h"
#include "engine/scene/Scenes.h"
#include "narrative/NGameManager.h"
#include "narrative/NInteractionController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneObject.h"
#include "narrative/NStageController.h"
#include "narrative/actors/ActorExit.h"
#include "narrative/actors/CharacterRig.h"
#include "narrative/actors/NActorActivityController.h"
#include "narrative/authoring/CreationInfo.h"
#include "narrative/commands/AppearDateCommands.h"
#include "narrative/commands/StageCommands.h"
#include "narrative/data/NActivityDatabase.h"
#include "narrative/data/NActivityUtility.h"
#include "narrative/data/NBackgroundActivityData.h"
#include "narrative/data/NCharacter.h"
#include "narrative/data/NCharacterActivityData.h"
#include "narrative/data/NRegionDatabase.h"
#include "narrative/inventory/NInventoryControllerBase.h"
#include "narrative/inventory/NInventoryManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

/// A negative id stands for none.
std::string TestActivityId(std::string_view text) {
    // Text that does not parse is looked up as id 0. A negative id such as -1 is accepted before
    // the lookup; for 12 the database must hold an activity 12, or the message names the text as
    // it was written.
    const int id = Numbers::ParseInt(text).value_or(0);
    return id < 0 || NActivityDatabase::GetActivityById(id) ? "" : fmt::format("there is no activity {}", text);
}

} // namespace

void RegisterNarrativeTypes() {
    Register<NActivityDatabase, NRegionDatabase, NBasicSceneData, NDateModifierPreset>();
    Register<NBasicActivityData, NCharacterActivityData, NActorActivityData, NBackgroundActivityData>();
    Register<NActivityAssetCreationInfo, NSceneAssetCreationInfo, NCharacter, NBackgroundSpawnPoint>();
    // NSceneRootObject itself is not in the list, but the two classes derived from it are.
    Register<NGameManager, NStageController, NSceneController, NSceneObject, NGenericSceneRootObject,
             NEditorSceneActivitiesController>();
    Register<NActivityController, NInteractionController, NActorActivityController, NBackgroundActivityController>();
    Register<Scriptable::ActorVisualConfiguration, CharacterRig, ActorExit>();
    Register<NInventoryManager, NItemsInventory, NSystemInventory, NBaseItem, NInventoryItem, NEconomyModifer>();
    Register<CallActivity, CallWaitActivity, ResetOverwrittenWaitActivity, HideActivity, CheckIfExistActivity,
             CheckActivityInScene>();
    Register<GetActivityStartAppearDate, GetActivityEndAppearDate, SetActivityStartAppearDate, SetActivityEndAppearDate,
             ResetAppearDate>();

    Checks::AddNameKind(NActivityDatabase::activityId, TestActivityId);
    // Both utilities are set up through the load hook instead of at registration.
    Scenes::AddLoadHook(NActivityUtility::Initialize);
    Scenes::AddLoadHook(NSceneUtility::Initialize);
}

} // namespace Kestrune::NarrativeEngine
