/*
 * Brings in the game scene beside the splash and removes the splash once the scene can be seen.
 * LoadGame starts a held load and picks one of two routines. With a game picture, the routine
 * waits for CanLoadNextScene, uncovers the picture, activates the scene behind it, fades it and
 * merges the scenes. Without one, it waits only for the scene to be built, and activates it before
 * the colour screen clears.
 */
#include "shell/startup/SplashSceneLoader.h"

#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/startup/Startup.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int unknownBirthYear = 1800;
constexpr float logoSwell = 1.08F;
// For each fixed step, before the game's picture and without one.
constexpr float quickShrink = 0.12F;
constexpr float quickClear = 0.15F;
constexpr float plainShrink = 0.1F;
constexpr float plainClear = 0.06F;
constexpr float secondsWithFullBar = 0.5F;
constexpr float secondsBeforeMerging = 0.15F;

RunLocal<Ref<SplashSceneLoader>> instance;

} // namespace

void SplashSceneLoader::Describe(Type<SplashSceneLoader>& type) {
    type.Field("colorScreen", &SplashSceneLoader::colorScreen)
        .Field("gameSplashImage", &SplashSceneLoader::gameSplashImage)
        .Field("progressBar", &SplashSceneLoader::progressBar)
        .Field("logoRenderer", &SplashSceneLoader::logoRenderer)
        .Field("sceneToLoad", &SplashSceneLoader::sceneToLoad)
        .State("canContinue", &SplashSceneLoader::canContinue)
        .Method("LoadGame", &SplashSceneLoader::LoadGame)
        .Method("CanLoadNextScene", &SplashSceneLoader::CanLoadNextScene);
}

Ref<SplashSceneLoader> SplashSceneLoader::Instance() {
    return *instance;
}

void SplashSceneLoader::OnCreated() {
    *instance = this;
}

const Ref<Image>& SplashSceneLoader::LogoRenderer() {
    // Looked up at first use and then kept, so a renderer set in the data wins over the object's
    // own image.
    if (!logoRenderer) {
        logoRenderer = Owner().Get<Image>();
    }
    return logoRenderer;
}

void SplashSceneLoader::LoadGame() {
    if (const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneToLoad, Scenes::Mode::Additive)) {
        load->allowActivation = false;
        StartRoutine(gameSplashImage ? GameLoadRoutine(load) : PlainLoadRoutine(load));
    }
}

Routine SplashSceneLoader::GameLoadRoutine(std::shared_ptr<SceneLoad> load) {
    while (!logoLoadingFinished) {
        co_await FixedStep();
    }
    // Switched on before the logo and colour screen go, so that there is a picture for them to
    // uncover.
    gameSplashImage->Owner().SetActive(true);
    LogoRenderer()->Owner().SetLocalScale(Vec2(logoSwell));
    co_await ShrinkLogo(quickShrink);
    co_await ClearColorScreen(quickClear);
    // Only a missing age is filled in, and one already stored stays.
    if (!Preferences::HasKey(ageDesignationPref)) {
        Preferences::SetInt(ageDesignationPref, unknownBirthYear);
    }
    canContinue = true;
    co_await Startup::Activate(load, progressBar);
    co_await Seconds(secondsWithFullBar);
    co_await NextFrame();
    co_await Startup::FadeAway(gameSplashImage);
    co_await RealSeconds(secondsBeforeMerging);
    Startup::MergeSplashIntoGame();
    // Has to come last, since the parent takes this component with it.
    Destroy(Owner().Parent());
}

Routine SplashSceneLoader::PlainLoadRoutine(std::shared_ptr<SceneLoad> load) {
    co_await Startup::WhileBuilding(load);
    co_await ShrinkLogo(plainShrink);
    load->allowActivation = true;
    co_await ClearColorScreen(plainClear);
}

Routine SplashSceneLoader::ShrinkLogo(float step) {
    const Ref<Object> logo = LogoRenderer()->Owner();
    // Each step scales what the last one left, so the logo shrinks faster and faster: with 0.12 it
    // keeps 0.88 of its size, then 0.76 of that, and the ninth step, at 1.08, ends the loop.
    for (float counter = 0; counter <= 1;) {
        counter += step;
        logo->SetLocalScale(Lerp(logo->LocalScale(), Vec2(0), counter));
        co_await FixedStep();
    }
}

Routine SplashSceneLoader::ClearColorScreen(float step) {
    while (colorScreen->Alpha() > 0) {
        // The floor of 0 ends the loop exactly: from full alpha, steps of 0.15 take seven rounds.
        colorScreen->SetAlpha(std::max(colorScreen->Alpha() - step, 0.0F));
        co_await FixedStep();
    }
}

} // namespace Zandoro
