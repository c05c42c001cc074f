/*
 * Finds scenes and activities by id or name in one shared database asset, loaded on first use. The
 * lookups go through `Scenes`, which gives an empty list when there is no database, so they then
 * find nothing instead of failing. The `Get` lookups return an empty reference in silence, while
 * the `Expect` ones also log the missing id.
 */
#include "narrative/data/NActivityDatabase.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "narrative/authoring/NarrativeEngineUtility.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

RunLocal<Ref<NActivityDatabase>> instance;

// Returns the first match in list order and skips empty entries.
template <class T>
Ref<T> FindBy(const List<Ref<T>>& items, auto property, const auto& wanted) {
    const auto found =
        std::ranges::find_if(items, [&](const Ref<T>& item) { return item && std::invoke(property, *item) == wanted; });
    return found == items.end() ? Ref<T>() : *found;
}

} // namespace

void NActivityDatabase::Describe(Type<NActivityDatabase>& type) {
    type.Field("scenes", &NActivityDatabase::scenes);
}

Ref<NActivityDatabase> NActivityDatabase::Instance() {
    // Tried again on the next call if the load gave nothing.
    if (!*instance) {
        *instance = Assets::Load<NActivityDatabase>(path);
    }
    return *instance;
}

List<Ref<NSceneData>> NActivityDatabase::Scenes() {
    const Ref<NActivityDatabase> database = Instance();
    return database ? database->scenes : List<Ref<NSceneData>>();
}

Ref<NSceneData> NActivityDatabase::GetSceneById(int id) {
    return FindBy(Scenes(), &NSceneData::Id, id);
}

Ref<NSceneData> NActivityDatabase::GetSceneByName(std::string_view name) {
    return FindBy(Scenes(), &NSceneData::DataName, name);
}

ActivityList NActivityDatabase::GetAllActivities() {
    ActivityList all;
    for (const Ref<NSceneData>& scene : Scenes()) {
        std::ranges::copy(scene->Activities(), std::back_inserter(all));
    }
    return all;
}

Ref<NActivityData> NActivityDatabase::GetActivityById(int id) {
    // Whole-number division recovers the scene: 1701 / 1000 is 1, so only scene 1 is searched, for
    // the full id 1701. Ids below 1000 lead to scene 0, a number that `Validate` accepts for no
    // scene.
    const Ref<NSceneData> scene = GetSceneById(id / NActivityData::idsPerScene);
    return scene ? FindBy(scene->Activities(), &NActivityData::Id, id) : nullptr;
}

Ref<NActivityData> NActivityDatabase::GetActivityByName(std::string_view name) {
    // If two activities share a name, the one in the earlier scene wins.
    return FindBy(GetAllActivities(), &NActivityData::DataName, name);
}

Ref<NActivityData> NActivityDatabase::ExpectActivity(int id) {
    Ref<NActivityData> activity = GetActivityById(id);
    if (!activity) {
        Log::Error("There is no activity with the id {}.", id);
    }
    return activity;
}

ActivityList NActivityDatabase::ExpectActivities(const ActivityIds& ids) {
    ActivityList activities;
    for (const int id : ids) {
        // Keeps the order of the ids and drops repeats: 1701, 1702, 1701 gives two activities.
        if (const Ref<NActivityData> activity = ExpectActivity(id); activity && !activities.Contains(activity)) {
            activities.push_back(activity);
        }
    }
    return activities;
}

std::string NActivityDatabase::ValidateName(const std::string& name, const List<std::string>& names) {
    return NarrativeEngineUtility::ValidateAssetName(name, names);
}

void NActivityDatabase::Validate(Problems& problems) const {
    for (int index = 0; index < scenes.Count(); ++index) {
        // Scene ids count from 1 in list order. An empty entry is passed over but still uses up
        // its number, so the scene after an empty second entry must have id 3.
        if (scenes[index] && scenes[index]->Id() != index + 1) {
            problems.Add(scenes[index]->Origin(),
                         fmt::format("this is scene {} of the database, so that must be its id", index + 1));
        }
    }
}

} // namespace Kestrune::NarrativeEngine
