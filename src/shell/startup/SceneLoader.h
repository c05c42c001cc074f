#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class GDPRPopUp;

/// A loader that replaces its scene with the one named "NextScene". It asks for consent in every region, and for the
/// age only when none was ever stored.
class SceneLoader final : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneLoader>& type);

private:
    void OnStarted() override { StartRoutine(LoadNextScene()); }
    Engine::Routine LoadNextScene();
    Engine::Routine AskForConsent();
    Engine::Routine AskForAge();

    Engine::Ref<Engine::Object> ageGateOn;
    Engine::Ref<GDPRPopUp> gdprPopup;
};

} // namespace Zandoro
