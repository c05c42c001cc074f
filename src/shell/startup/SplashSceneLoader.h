#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
struct SceneLoad;
} // namespace Engine

namespace Zandoro {

/// A loader for a splash that opens with a logo. The logo's clip calls `LoadGame` at its start and `CanLoadNextScene`
/// at its end; the logo then shrinks away and uncovers the game's picture, or without one the game itself.
class SplashSceneLoader : public Engine::Component {
public:
    static constexpr std::string_view ageDesignationPref = "USER_AGE";

    static void Describe(Engine::Type<SplashSceneLoader>& type);
    /// The last one created.
    static Engine::Ref<SplashSceneLoader> Instance();

    virtual void LoadGame();
    void CanLoadNextScene() { logoLoadingFinished = true; }
    /// The one it was given, or else its own object's.
    const Engine::Ref<Engine::Image>& LogoRenderer();

protected:
    void OnCreated() override;
    virtual Engine::Routine GameLoadRoutine(std::shared_ptr<Engine::SceneLoad> load);

private:
    Engine::Routine PlainLoadRoutine(std::shared_ptr<Engine::SceneLoad> load);
    Engine::Routine ShrinkLogo(float step);
    Engine::Routine ClearColorScreen(float step);

    Engine::Ref<Engine::Image> colorScreen;
    Engine::Ref<Engine::CanvasGroup> gameSplashImage;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Image> logoRenderer;
    int sceneToLoad = 2;
    bool canContinue = false;
    bool logoLoadingFinished = false;
};

} // namespace Zandoro
