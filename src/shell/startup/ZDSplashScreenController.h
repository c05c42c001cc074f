#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Zandoro {

/// The game's loader. It builds the game scene behind the splash, and holds it back until a new player has answered the
/// consent panel and the age gate: nothing of the game exists before then, so nothing can be reported.
class ZDSplashScreenController final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZDSplashScreenController>& type);

private:
    /// The splash is the launch's first frame, which waits for its art: that is painted from the moment it is loaded,
    /// while the rest of the first scene is, and the backdrop first.
    void OnCreated() override;
    void OnStarted() override { StartRoutine(LoadGame()); }
    Engine::Routine LoadGame();
    Engine::Routine AskForConsent();
    Engine::Routine AskForAge();

    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::CanvasGroup> gameSplashImage;
    Engine::Ref<Engine::Object> GDPR;
    Engine::Ref<Engine::Object> ageGate;
    /// An index into the scene list.
    int sceneToLoad = 1;
};

} // namespace Zandoro
