#pragma once

#include "narrative/data/NSceneData.h"

namespace Kestrune::NarrativeEngine {

/// Lists every restaurant, by rising id from 1, and through them every activity. A lookup that finds nothing is empty.
class NActivityDatabase final : public Engine::Asset {
public:
    static constexpr std::string_view path = "ActivityDatabase/ActivityDatabase";
    /// The kind of name of a described field that holds activity ids.
    static constexpr std::string_view activityId = "activity id";

    static void Describe(Engine::Type<NActivityDatabase>& type);
    static Engine::Ref<NActivityDatabase> Instance();

    static Engine::List<Engine::Ref<NSceneData>> Scenes();
    static int SceneCount() { return Scenes().Count(); }
    static Engine::Ref<NSceneData> GetSceneById(int id);
    static Engine::Ref<NSceneData> GetSceneByName(std::string_view name);

    static ActivityList GetAllActivities();
    /// Looks only in the scene that the id's thousands name.
    static Engine::Ref<NActivityData> GetActivityById(int id);
    static Engine::Ref<NActivityData> GetActivityByName(std::string_view name);
    /// For ids that ought to be known: each that is not is logged, and left out.
    static Engine::Ref<NActivityData> ExpectActivity(int id);
    static ActivityList ExpectActivities(const ActivityIds& ids);

    /// The name, numbered as in "Cat (2)" if `names` has it already.
    static std::string ValidateName(const std::string& name, const Engine::List<std::string>& names);

    void Validate(Engine::Problems& problems) const override;

private:
    Engine::List<Engine::Ref<NSceneData>> scenes;
};

} // namespace Kestrune::NarrativeEngine
