#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "narrative/Declarations.h"

#include <map>

namespace Kestrune::NarrativeEngine {

enum class RegionType;

/// Knows which restaurant is on stage, and changes it behind a fade.
class NSceneManager {
public:
    /// From scene id to the template of its controller.
    using SceneTable = std::map<int, Engine::Ref<NSceneController>>;

    struct RuntimeData {
        /// By the game's clock.
        static Engine::DateTime LastLoadedSceneDate();
        static void SetLastLoadedSceneDate(Engine::DateTime date);
    };

    static constexpr int BlocksBetweenShuffle = 1;

    static void Initialize();
    static const SceneTable& Scenes();
    /// Empty before the first load. A new controller becomes current only after its activities were created.
    static Engine::Ref<NSceneController> CurrentScene();

    /// The restaurant that the player is running, from 1: the last unlocked one that was loaded.
    static int LastLoadedSceneId();
    static void SetLastLoadedSceneId(int id);
    /// When that was last set.
    static Engine::DateTime LastSceneShuffleDate();
    static void SetLastSceneShuffleDate(Engine::DateTime date);
    static Engine::TimeSpan LeftTimeForSceneShuffle();
    static Engine::TimeSpan TimeToNextFullHour(Engine::DateTime from);

    /// The first load of a run happens within the call; later ones once the screen is covered. A pending wait activity
    /// overrules both the id and the forced activities.
    static void ChangeToScene(int id, const ActivityIds& forced = {});
    static void ChangeToSceneWithoutTransition(int id, const ActivityIds& forced, bool focusActivity);
    static void ReloadCurrentScene(const ActivityIds& forced = {});
    static void ReloadCurrentSceneWithoutTransition(const ActivityIds& forced, bool focusActivity);

    static std::map<int, Engine::Ref<NSceneData>> GetUnlockedScenes();
    static SceneTable GetSameRegionScenes(RegionType region);
    /// Those in the region of the current scene; none before the first load.
    static SceneTable GetSameRegionScenes();
    static bool SceneObjectLockingAutomaticDiaries();

    /// Just before the restaurant on stage is taken down, for a change or a reload.
    static Engine::Event<>& OnSceneUnloading();
    /// Each handler gets the forced activities and the scene's id, and gives those that are to be forced.
    static Engine::Relay<ActivityIds, int>& OnSceneLoadStart();
    static Engine::Event<const Engine::Ref<NSceneController>&, const ActivityIds&>& OnSceneLoadEnd();
    /// After a change behind a fade, so not after the first load of a run.
    static Engine::Event<>& OnSceneIsReady();
};

} // namespace Kestrune::NarrativeEngine
