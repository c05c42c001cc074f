/*
 * Starts the application on a list of two scenes and follows how the first hands over to the
 * second. Each test supplies the first scene as text, and the second holds nothing but an object
 * called Game, so finding that object proves the change. Loading takes time, so the tests wait
 * between their steps.
 */
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/OrvikToolManager.h"
#include "shell/ShellTest.h"
#include "shell/startup/OrvikManager.h"
#include "shell/startup/SplashSceneLoader.h"

namespace Zandoro {
namespace {

using namespace Engine;

/// Counts how often it is started.
struct CountedManager final : OrvikToolManager {
    static void Describe(Type<CountedManager>& type) { type.Base<Component>(); }
    // Counts each call, so that a second start would show as 2 and not go unnoticed.
    void Init() override { ++starts; }
    int starts = 0;
};

class LoaderTest : public ShellTest {
protected:
    void Start(std::string_view splash) {
        // The order counts: First is the scene that Start opens, and NextScene is number 1, the
        // sceneToLoad of the logo loader.
        Write("Scenes/SceneList.yaml", "{asset: SceneList, scenes: [First, NextScene]}");
        Write("Scenes/First.yaml", splash);
        Write("Scenes/NextScene.yaml", "- {name: Game}");
        application->Start();
    }
};

TEST_F(LoaderTest, TheLogoLoaderWaitsForItsClipAndThenClearsItselfAway) {
    Start(R"(
- name: Splash
  components: {CanvasGroup: {}, Image: {}}
  children:
    - name: Logo
      components:
        Image: {}
        SplashSceneLoader: {sceneToLoad: 1, colorScreen: .., progressBar: .., gameSplashImage: ..}
)");
    SplashSceneLoader::Instance()->LoadGame();
    Wait(3);
    // LoadGame alone does not change the scene, however long one waits; it takes CanLoadNextScene
    // as well.
    EXPECT_FALSE(Scenes::FindByName("Game"));
    SplashSceneLoader::Instance()->CanLoadNextScene();
    Wait(2);
    EXPECT_TRUE(Scenes::FindByName("Game"));
    EXPECT_FALSE(Scenes::FindByName("Splash"));
    EXPECT_EQ(Scenes::OpenCount(), 1);
}

TEST_F(LoaderTest, TheLoaderByNameAsksEverybodyForConsentButNotForAStoredAge) {
    // With an age stored the loader has to get past the age gate by itself, since nothing in this
    // test answers it.
    Preferences::SetInt("PlayerAge", 99);
    Start(R"(
- {name: Loader, components: {SceneLoader: {gdprPopup: /GDPR, ageGateOn: /AgeGate}}}
- {name: GDPR, use: Privacy/GDPR}
- {name: AgeGate, use: Privacy/AgeGate}
)");
    Wait(5);
    ASSERT_TRUE(Scenes::FindByName("GDPR"));
    // Closing the popup is all the loader waits for; it then goes on without being called again.
    At("GDPR")->SetActive(false);
    Wait(3);
    EXPECT_TRUE(Scenes::FindByName("Game"));
    EXPECT_FALSE(Scenes::FindByName("Loader"));
}

TEST_F(LoaderTest, TheManagersOfASceneWithoutAServiceRootAreStartedOnceByOneThatStays) {
    // Must come before Start, because the scene names this type.
    Register<CountedManager>();
    Start(R"(
- {name: Services, components: {OrvikManager: {}}}
- {name: Counted, components: {CountedManager: {}}}
)");
    const Ref<OrvikManager> services = OrvikManager::Instance();
    ASSERT_TRUE(services);
    // Counted is not a child of Services, but it is found through it all the same.
    const Ref<CountedManager> counted = services->GetManager<CountedManager>();
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->starts, 1);
    Scenes::Load("NextScene");
    Wait(1);
    EXPECT_TRUE(Scenes::FindByName("Game"));
    // The same instance is there after the change of scene, so it was carried over and not made
    // anew.
    EXPECT_EQ(OrvikManager::Instance(), services);
}

} // namespace
} // namespace Zandoro
