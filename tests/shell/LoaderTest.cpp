#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "shell/ShellTest.h"
#include "shell/startup/SplashSceneLoader.h"

namespace Zandoro {
namespace {

using namespace Engine;

class LoaderTest : public ShellTest {
protected:
    void Start(std::string_view splash) {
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
    EXPECT_FALSE(Scenes::FindByName("Game"));
    SplashSceneLoader::Instance()->CanLoadNextScene();
    Wait(2);
    EXPECT_TRUE(Scenes::FindByName("Game"));
    EXPECT_FALSE(Scenes::FindByName("Splash"));
    EXPECT_EQ(Scenes::OpenCount(), 1);
}

TEST_F(LoaderTest, TheLoaderByNameAsksEverybodyForConsentButNotForAStoredAge) {
    Preferences::SetInt("PlayerAge", 99);
    Start(R"(
- {name: Loader, components: {SceneLoader: {gdprPopup: /GDPR, ageGateOn: /AgeGate}}}
- {name: GDPR, use: Privacy/GDPR}
- {name: AgeGate, use: Privacy/AgeGate}
)");
    Wait(5);
    ASSERT_TRUE(Scenes::FindByName("GDPR"));
    At("GDPR")->SetActive(false);
    Wait(3);
    EXPECT_TRUE(Scenes::FindByName("Game"));
    EXPECT_FALSE(Scenes::FindByName("Loader"));
}

} // namespace
} // namespace Zandoro
