/*
 * Swaps the restaurant on stage: unloads the running controller, loads a new one from the scene's
 * template and tells listeners along the way. The public calls check a request and pack it into a
 * Change, which goes to ChangeBehindFade or ChangeAtOnce; both end in DoChangeToScene, which picks
 * LoadWaitActivity or LoadScene. The templates, the current controller and the events sit in one
 * shared Manager. A change raises unloading, load start and load end in that order, and behind a
 * fade also ready. In an ordinary load the handlers of load start settle the forced activities
 * before the new controller is made.
 */
#include "narrative/NSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "narrative/NSceneObject.h"
#include "narrative/RuntimeData.h"
#include "narrative/SceneFade.h"
#include "narrative/data/NActivityDatabase.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "shell/camera/CameraDrag.h"
#include "tyrm/DatesManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

using Cameras::Drag::CameraDrag;
using Zandoro::NTimeManager;
using Zandoro::Orvik;
using Selection = NSceneController::RuntimeData::State;

constexpr std::string_view lastLoadedSceneKey = "LastLoadedScene";
constexpr std::string_view shuffleDateName = "SceneShuffle";
constexpr Guid LastLoadedSceneDateVariableGUID("f26554ba-e297-4a67-8884-7d340fc6b222");
constexpr float changeFadeSeconds = 0.75F;

// The state behind the static methods. The controllers in `scenes` are templates;
// currentController is what DoLoad made from one of them, and stays null until the first load.
struct Manager : Tracked {
    NSceneManager::SceneTable scenes;
    Ref<NSceneController> currentController;
    bool sceneObjectLockingAutomaticDiaries = false;
    Relay<ActivityIds, int> onSceneLoadStart;
    Event<const Ref<NSceneController>&, const ActivityIds&> onSceneLoadEnd;
    Event<> onSceneIsReady;
    Event<> onSceneUnloading;
};

RunLocal<Manager> manager;

// One request to change the scene. isReload marks an id that equals the current one on purpose,
// which keeps LeaveCurrentScene from warning about it.
struct Change {
    int id = 0;
    ActivityIds forced;
    bool focusActivity = true;
    bool isReload = false;
};

// Run on a requested id before it reaches `Scenes().at`, which throws for an id that is not in the
// table.
bool ExpectScene(int id) {
    if (!NSceneManager::Scenes().contains(id)) {
        Log::Error("Scene with id {0} not found.", id);
        return false;
    }
    return true;
}

// A reload is a change to the id already on stage. Without a current controller there is no id to
// take, so the result is empty and the callers do nothing.
std::optional<Change> Reload(const ActivityIds& forced, bool focusActivity) {
    if (!manager->currentController) {
        Log::Error("No scene to reload.");
        return std::nullopt;
    }
    return Change{manager->currentController->SceneData()->Id(), forced, focusActivity, true};
}

// Callers first make sure that there is a current controller, since it is used here without a
// test. The unloading event comes before Unload, so its handlers still find the scene in place.
void LeaveCurrentScene(const Change& change) {
    Zandoro::AnalyticsServiceManager::SendEvents(
        "SceneLoad", {{"IDScene", change.id},
                      {"Region", static_cast<int>(NActivityDatabase::GetSceneById(change.id)->OwnerRegion())},
                      {"Automatic", "False"}});
    if (!change.isReload && change.id == manager->currentController->SceneData()->Id()) {
        Log::Warning("For load a scene with the same id of the current scene, use ReloadCurrentScene instead.");
    }
    manager->onSceneUnloading.Raise();
    manager->currentController->Unload();
}

// The exchange comes before Destroy, so currentController already names the new scene when the old
// one's object goes. On the first load there is no old one and nothing is destroyed.
void MakeCurrent(const Ref<NSceneController>& controller, NSceneController::SceneObjects sceneObjects) {
    controller->SetGeneratedSceneObjects(std::move(sceneObjects));
    if (const Ref<NSceneController> old = std::exchange(manager->currentController, controller)) {
        Destroy(old->Owner());
    }
}

void AskSceneObjects(const NSceneController::SceneObjects& sceneObjects) {
    // Both answers are cleared because they are left over from an earlier load. One object that
    // stops the diaries is enough, whatever the others say; of several that exclude random
    // activities, the last in the list is kept.
    manager->sceneObjectLockingAutomaticDiaries = false;
    Selection::SetRandomActivitiesSceneObjectExcluder({});
    for (const Ref<NSceneObject>& sceneObject : sceneObjects) {
        manager->sceneObjectLockingAutomaticDiaries |= sceneObject->StopAutomaticDiaries();
        if (sceneObject->OnlyLoadOverwrittenActivities()) {
            Selection::SetRandomActivitiesSceneObjectExcluder(sceneObject);
        }
    }
}

// Loads the scene that owns the waiting activity, whatever scene was asked for. It is recorded as
// the last loaded one without the unlock test that LoadScene makes.
void LoadWaitActivity(const NActivityData& activity, bool focusActivity) {
    const int sceneId = activity.Scene()->Id();
    activity.Scene()->RuntimeData().SetOverwrittenActivities({});
    NSceneManager::SetLastLoadedSceneId(sceneId);

    const Ref<NSceneController> original = NSceneManager::Scenes().at(sceneId);
    auto sceneObjects = original->GenerateSceneObjects();
    manager->onSceneLoadStart.Announce({activity.Id()}, sceneId);
    MakeCurrent(original->DoLoad({}, false), std::move(sceneObjects));

    if (focusActivity) {
        manager->currentController->SetFocusedActivityById(activity.Id());
    }
    // DoChangeToScene has switched the restriction on before this call, so lifting it here is what
    // holds for the wait scene.
    if (const Ref<CameraDrag> camera = Orvik::CameraDrag()) {
        camera->SetRestrictPositionInsideBounds(false);
    }
}

/// Gives the activities that were forced in the end.
ActivityIds LoadScene(const Change& change) {
    // A locked scene can be loaded but does not become the remembered one, and so leaves the
    // shuffle date alone too.
    if (NSceneManager::GetUnlockedScenes().contains(change.id)) {
        NSceneManager::SetLastLoadedSceneId(change.id);
    }
    const Ref<NSceneController> original = NSceneManager::Scenes().at(change.id);
    // The scene objects are made before the start event so that handlers they add on creation can
    // change the forced list. AskSceneObjects needs them too, and must run before DoLoad, because
    // the excluder it finds decides DoLoad's second argument.
    auto sceneObjects = original->GenerateSceneObjects();
    AskSceneObjects(sceneObjects);
    if (const Ref<CameraDrag> camera = Orvik::CameraDrag()) {
        camera->SetDraggableDirection(CameraDrag::DragDirection::All);
    }
    ActivityIds forced = manager->onSceneLoadStart.Raise(change.forced, change.id);
    MakeCurrent(original->DoLoad(forced, Selection::RandomActivitiesExcluded()), std::move(sceneObjects));

    // With nothing forced, the focus goes by name; with {12, 7} forced, it goes to 12, the first.
    if (change.focusActivity && forced.empty()) {
        manager->currentController->SetFocusedActivityByName({"Tavo", "Varoz"});
    } else if (change.focusActivity) {
        manager->currentController->SetFocusedActivityById(forced.front());
    }
    return forced;
}

void DoChangeToScene(const Change& change) {
    NSceneManager::RuntimeData::SetLastLoadedSceneDate(NTimeManager::CurrentTime());
    if (const Ref<CameraDrag> camera = Orvik::CameraDrag()) {
        camera->SetRestrictPositionInsideBounds(true);
    }
    // Must come before the load: it sets up the random stream of the activities and, when that
    // stream was renewed, resets what the scenes remember.
    NSceneController::RuntimeData::Initialize();

    ActivityIds forced = change.forced;
    if (const Ref<NActivityData> waiting = NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData()) {
        LoadWaitActivity(*waiting, change.focusActivity);
    } else {
        forced = LoadScene(change);
    }

    const Ref<NSceneController> loaded = manager->currentController;
    if (const Ref<CameraDrag> camera = Orvik::CameraDrag(); camera && change.focusActivity) {
        camera->Initialize(loaded->SceneData()->CameraSettings());
    }
    manager->onSceneLoadEnd.Raise(loaded, forced);
}

void ChangeBehindFade(const Change& change) {
    if (!manager->currentController) {
        SceneFade::Uncover();
        DoChangeToScene(change);
        return;
    }
    // The unload waits for the cover so that the player does not see the restaurant vanish, and
    // Uncover follows the load so that the new one is in place when it shows. `change` is captured
    // by value because the caller's object may be gone by then.
    SceneFade::Cover(changeFadeSeconds, {&*manager, [change] {
                                             LeaveCurrentScene(change);
                                             DoChangeToScene(change);
                                             SceneFade::Uncover();
                                             manager->onSceneIsReady.Raise();
                                         }});
}

// Taken by value because a first load overrides focusActivity: with nothing on stage yet, the
// camera is set up and an activity gets the focus even if the caller asked for neither.
void ChangeAtOnce(Change change) {
    if (manager->currentController) {
        LeaveCurrentScene(change);
    } else {
        change.focusActivity = true;
    }
    DoChangeToScene(change);
}

} // namespace

DateTime NSceneManager::RuntimeData::LastLoadedSceneDate() {
    return SaveManager::GetPersistentVariable<DateTime>(LastLoadedSceneDateVariableGUID);
}

void NSceneManager::RuntimeData::SetLastLoadedSceneDate(DateTime date) {
    SaveManager::SetPersistentVariable(LastLoadedSceneDateVariableGUID, date);
}

// An id that is already in the table keeps its entry, so a second call replaces nothing.
void NSceneManager::Initialize() {
    for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) {
        manager->scenes.emplace(scene->Id(), scene->SceneController());
    }
}

// Fills the table at first use, so callers need not run Initialize beforehand.
const NSceneManager::SceneTable& NSceneManager::Scenes() {
    if (manager->scenes.empty()) {
        Initialize();
    }
    return manager->scenes;
}

Ref<NSceneController> NSceneManager::CurrentScene() {
    return manager->currentController;
}

int NSceneManager::LastLoadedSceneId() {
    // A stored 0 counts as not set, as ids start at 1. Replacing it also stamps the shuffle date,
    // so this getter can write.
    if (Preferences::GetInt(lastLoadedSceneKey) == 0) {
        SetLastLoadedSceneId(1);
    }
    return Preferences::GetInt(lastLoadedSceneKey);
}

// Restarts the shuffle countdown as well, even if the id stays the same.
void NSceneManager::SetLastLoadedSceneId(int id) {
    SetLastSceneShuffleDate(NTimeManager::CurrentTime());
    Preferences::SetInt(lastLoadedSceneKey, id);
}

DateTime NSceneManager::LastSceneShuffleDate() {
    return Tyrm_Framework::DatesManager::GetDate(shuffleDateName);
}

void NSceneManager::SetLastSceneShuffleDate(DateTime date) {
    Tyrm_Framework::DatesManager::UpdateDate(shuffleDateName, date);
}

// A date set at 14:20:30 runs out at 15:00:00: at 14:50:00 ten minutes are left, and from 15:00:00
// on the result is held at zero.
TimeSpan NSceneManager::LeftTimeForSceneShuffle() {
    const DateTime last = LastSceneShuffleDate();
    return std::max(TimeSpan(), last + TimeToNextFullHour(last) - NTimeManager::CurrentTime());
}

// For 14:20:30 this is 60 minutes less 20 minutes less 30 seconds, so 39 minutes 30 seconds.
// Exactly on the hour it gives a whole hour, not zero.
TimeSpan NSceneManager::TimeToNextFullHour(DateTime from) {
    return TimeSpan::FromHours(1) - TimeSpan::FromMinutes(from.Minute()) - TimeSpan::FromSeconds(from.Second());
}

void NSceneManager::ChangeToScene(int id, const ActivityIds& forced) {
    if (ExpectScene(id)) {
        ChangeBehindFade({id, forced});
    }
}

void NSceneManager::ChangeToSceneWithoutTransition(int id, const ActivityIds& forced, bool focusActivity) {
    if (ExpectScene(id)) {
        ChangeAtOnce({id, forced, focusActivity});
    }
}

void NSceneManager::ReloadCurrentScene(const ActivityIds& forced) {
    if (const std::optional<Change> change = Reload(forced, true)) {
        ChangeBehindFade(*change);
    }
}

void NSceneManager::ReloadCurrentSceneWithoutTransition(const ActivityIds& forced, bool focusActivity) {
    if (const std::optional<Change> change = Reload(forced, focusActivity)) {
        ChangeAtOnce(*change);
    }
}

// Built anew from the exclusions on each call, so a result that a caller keeps can go stale.
std::map<int, Ref<NSceneData>> NSceneManager::GetUnlockedScenes() {
    std::map<int, Ref<NSceneData>> unlocked;
    for (const Ref<NSceneData>& scene : NActivityDatabase::Scenes()) {
        if (scene->Exclusions().IsUnlocked()) {
            unlocked.emplace(scene->Id(), scene);
        }
    }
    return unlocked;
}

NSceneManager::SceneTable NSceneManager::GetSameRegionScenes(RegionType region) {
    // A copy, so that the erase leaves the shared table whole.
    SceneTable scenes = Scenes();
    std::erase_if(scenes, [region](const auto& entry) { return entry.second->SceneData()->OwnerRegion() != region; });
    return scenes;
}

NSceneManager::SceneTable NSceneManager::GetSameRegionScenes() {
    return CurrentScene() ? GetSameRegionScenes(CurrentScene()->SceneData()->OwnerRegion()) : SceneTable();
}

bool NSceneManager::SceneObjectLockingAutomaticDiaries() {
    return manager->sceneObjectLockingAutomaticDiaries;
}

Relay<ActivityIds, int>& NSceneManager::OnSceneLoadStart() {
    return manager->onSceneLoadStart;
}

Event<const Ref<NSceneController>&, const ActivityIds&>& NSceneManager::OnSceneLoadEnd() {
    return manager->onSceneLoadEnd;
}

Event<>& NSceneManager::OnSceneUnloading() {
    return manager->onSceneUnloading;
}

Event<>& NSceneManager::OnSceneIsReady() {
    return manager->onSceneIsReady;
}

} // namespace Kestrune::NarrativeEngine
