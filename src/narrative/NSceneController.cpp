/*
 * Builds one load of a scene from its template and then manages who is on stage. `DoLoad` makes
 * the room, picks the activities from forced ids, remembered placements and the filter, and hands
 * them to `GenerateActivities`, which fills the list of controllers that the lookups search. Later
 * placements go through `PreparePlacement`, which remembers them and finds who must leave, and
 * then `Place`, which swaps the activities. Objects may be destroyed from outside, so entries in
 * the controller list can turn empty and readers have to allow for that.
 */
#include "narrative/NSceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneManager.h"
#include "narrative/NSceneObject.h"
#include "narrative/RuntimeData.h"
#include "narrative/SceneFade.h"
#include "narrative/data/NActivityDatabase.h"
#include "narrative/data/NCharacterActivityData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

constexpr float placementFadeSeconds = 1;

template <class T>
List<Ref<T>> InstantiateAll(const List<Ref<T>>& templates) {
    List<Ref<T>> copies;
    for (const Ref<T>& original : templates) {
        copies.push_back(Instantiate(original));
    }
    return copies;
}

// Destroys the whole object that carries each component, and passes over references that are
// already empty.
template <class T>
void DestroyObjectsOf(const List<Ref<T>>& components) {
    for (const Ref<T>& component : components) {
        if (component) {
            Destroy(component->Owner());
        }
    }
}

} // namespace

void NSceneController::Describe(Type<NSceneController>& type) {
    type.Base<NSceneRootObject>()
        .State("sceneId", &NSceneController::SceneId)
        .State("generatedActivities", &NSceneController::GeneratedActivities)
        .State("focusedActivity", &NSceneController::focusedActivity);
}

int NSceneController::SceneId() const {
    return SceneData()->Id();
}

NSceneController::SceneObjects NSceneController::GenerateSceneObjects() const {
    return InstantiateAll(SceneData()->SceneObjects());
}

Ref<NSceneController> NSceneController::DoLoad(const ActivityIds& forced, bool onlyLoadOverwrittenActivities) {
    auto rootObjects = InstantiateAll(SceneData()->SceneRootObjects());
    Ref<NSceneController> instance = Instantiate(Ref(this));
    // This method runs on the template, so whatever it makes has to be stored in the new instance
    // for `Unload` to find it there.
    instance->generatedRootObjects = std::move(rootObjects);
    instance->activitiesRoot = Object::Create("Activities", instance->Owner());

    // A waiting activity replaces the usual choice: it comes on stage first, followed by the
    // activities it overwrites. `ChooseActivities` is not called then, so the remembered ids and
    // the seed step stay as they were.
    if (const Ref<NActivityData> waiting = RuntimeData::OverwrittenWaitActivity::ActivityData()) {
        instance->GenerateActivities({waiting});
        instance->GenerateActivities(waiting->ExclusionDependencies().OverwrittenActivities());
    } else {
        instance->GenerateActivities(ChooseActivities(forced, onlyLoadOverwrittenActivities));
    }
    return instance;
}

// Settles the remembered state and the random stream before it selects. With
// `onlyLoadOverwrittenActivities` the remembered data is wiped and only `forced` is passed on;
// otherwise `forced` joins the ids remembered so far.
ActivityList NSceneController::ChooseActivities(const ActivityIds& forced, bool onlyLoadOverwrittenActivities) const {
    NSceneRuntimeData& remembered = SceneData()->RuntimeData();
    if (onlyLoadOverwrittenActivities) {
        remembered.ClearActivitiesData();
    } else {
        remembered.InsertOverwrittenActivities(forced);
    }

    // This relies on the scene manager still naming the outgoing scene. If it already named the
    // new one, every load would look like a reload.
    const Ref<NSceneController> current = NSceneManager::CurrentScene();
    const bool entering = !current || current->SceneId() != SceneId();
    // Entering takes the stream back to the step stored for this scene. A reload of the same scene
    // stores the stream's last step instead, for the next time the scene is entered.
    if (entering) {
        RuntimeData::Stream().SetSeedStep(remembered.SeedStepSinceLastLoad());
    } else {
        remembered.SetSeedStepSinceLastLoad(RuntimeData::Stream().LastStep());
    }

    ActivityList chosen = SelectActivities(onlyLoadOverwrittenActivities ? forced : remembered.OverwrittenActivities(),
                                           onlyLoadOverwrittenActivities);
    // Activities placed without a reload are remembered apart, and are merged into the choice only
    // on entering. Those they displace are not on stage yet, so that list is dropped.
    if (entering && remembered.HasOverwrittenActivitiesWithoutRandom()) {
        ActivityList displaced;
        return NActivitiesFilter(SceneData(), remembered.OverwrittenActivitiesWithoutRandom(), false)
            .Filter(chosen, displaced);
    }
    return chosen;
}

ActivityList NSceneController::SelectActivities(const ActivityIds& forced, bool onlyLoadOverwrittenActivities) const {
    return NActivitiesFilter(SceneData(), forced, true).AutomaticFilter(onlyLoadOverwrittenActivities);
}

void NSceneController::GenerateActivities(const ActivityList& activities) {
    // Drops the entries whose objects are gone, then appends, so repeated calls add to the stage
    // and keep the order of arrival.
    generatedActivityControllers = GeneratedActivityControllers();
    for (const Ref<NActivityData>& activity : activities) {
        const Ref<NActivityController> original = activity->ActivityController();
        if (!original || !original->Data()) {
            Log::Error("The activity {} has no template.", activity->FullDataName());
            continue;
        }
        const Ref<NActivityController> instance = original->GenerateInstance(activitiesRoot);
        const NNarrativeActivityExclusions& rules = activity->ExclusionDependencies();
        // The flag survives only for an activity that is prioritized and whose trigger is not
        // `Appearing`. With the trigger `Interaction`, for example, it stays set until the tap
        // that clears it in `CheckForPriorityRemove`.
        if (!rules.PrioritizeWhenAppearDateChange() ||
            rules.PriorityRemoveTriggerType() == ActivityPriorityRemoveTrigger::Appearing) {
            rules.SetAppearDateRecentlyChanged(false);
        }
        generatedActivityControllers.push_back(instance);
    }
}

NSceneController::Controllers NSceneController::GeneratedActivityControllers() const {
    Controllers alive = generatedActivityControllers;
    // Erases the empty references, from the copy only; the member keeps them until the next
    // `GenerateActivities`.
    std::erase_if(alive, std::logical_not());
    return alive;
}

ActivityList NSceneController::GeneratedActivities() const {
    ActivityList activities;
    for (const Ref<NActivityController>& controller : GeneratedActivityControllers()) {
        activities.push_back(controller->Data());
    }
    return activities;
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerById(int id) const {
    const auto found = std::ranges::find_if(
        generatedActivityControllers, [id](const auto& controller) { return controller && controller->Id() == id; });
    return found == generatedActivityControllers.end() ? nullptr : *found;
}

Ref<NActivityData> NSceneController::GetGeneratedActivityDataById(int id) const {
    const Ref<NActivityController> controller = GetGeneratedActivityControllerById(id);
    return controller ? controller->Data() : nullptr;
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerByCharacterName(std::string_view name) const {
    for (const Ref<NActivityController>& controller : GeneratedActivityControllers()) {
        const auto activity = controller->Data().As<NCharacterActivityData>();
        if (activity && activity->HasOrvikCharacter(name)) {
            return controller;
        }
    }
    return {};
}

void NSceneController::SetFocusedActivityById(int id) {
    if (const Ref<NActivityController> controller = GetGeneratedActivityControllerById(id)) {
        focusedActivity = controller;
    }
}

// The order of `names` decides, not the order on stage: for A and B, A is focused even if B came
// first. When no name fits, the earlier focus stays if some character is on stage, and is cleared
// if there is none.
void NSceneController::SetFocusedActivityByName(const List<std::string>& names) {
    if (std::ranges::none_of(GeneratedActivities(),
                             [](const auto& activity) { return activity->Type() == NActivityType::Character; })) {
        focusedActivity = nullptr;
    }
    for (const std::string& name : names) {
        if (const Ref<NActivityController> controller = GetGeneratedActivityControllerByCharacterName(name)) {
            focusedActivity = controller;
            return;
        }
    }
}

void NSceneController::LoadActivitiesWithoutReload(const ActivityIds& ids) {
    // `leaving` is worked out while the callback is being built, so the placement is remembered
    // before the fade starts. Only the swap itself waits for the callback.
    SceneFade::Cover(placementFadeSeconds, {this, [this, ids, leaving = PreparePlacement(ids)] {
                                                SceneFade::Uncover();
                                                Place(ids, leaving);
                                            }});
}

void NSceneController::LoadAcitivitiesWithoutTransition(const ActivityIds& ids) {
    Place(ids, PreparePlacement(ids));
}

ActivityList NSceneController::PreparePlacement(const ActivityIds& ids) const {
    SceneData()->RuntimeData().SetOverwrittenActivitiesWithoutRandom(ids);
    ActivityList leaving;
    // Only the second list matters here: it receives the activities on stage that cannot stay
    // beside `ids`. The filtered result is not needed.
    NActivitiesFilter(SceneData(), ids, false).Filter(GeneratedActivities(), leaving);
    return leaving;
}

void NSceneController::Place(const ActivityIds& ids, const ActivityList& leaving) {
    for (const Ref<NActivityData>& activity : leaving) {
        // Looked up by id only now, because an activity may have left since the list was made; the
        // empty result is then skipped. Leavers go before the newcomers are made, as a replaced
        // activity shares its id with its successor.
        UnloadActivities({GetGeneratedActivityControllerById(activity->Id())});
    }
    GenerateActivities(NActivityDatabase::ExpectActivities(ids));
}

void NSceneController::UnloadActivities(const Controllers& controllers) {
    DestroyObjectsOf(controllers);
}

void NSceneController::UnloadSceneObjects() {
    // The exchange empties the member first, so a second call finds nothing left to destroy.
    DestroyObjectsOf(std::exchange(generatedSceneObjects, {}));
}

void NSceneController::Unload() {
    DestroyObjectsOf(std::exchange(generatedRootObjects, {}));
    UnloadSceneObjects();
    UnloadActivities(GeneratedActivityControllers());
}

} // namespace Kestrune::NarrativeEngine
