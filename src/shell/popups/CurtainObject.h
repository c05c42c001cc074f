#pragma once

#include "shell/popups/NavigationItem.h"

namespace Zandoro {

/// A popup that is drawn across the screen and away again, by the states "Enter" and "Exit".
class CurtainObject final : public NavigationItem {
public:
    static void Describe(Engine::Type<CurtainObject>& type);

    /// The one it was given, or else the first on or below its object.
    const Engine::Ref<Engine::Animator>& CurtainAnimator();
    void RunAnimation(const std::string& stateName);
    void EnterExitOnTime(float seconds) { StartRoutine(EnterThenExit(seconds)); }
    /// For the clips' events.
    void AnimationEnded() const { animationEndedCallback(); }

    OpenCloseEvent animationEndedCallback;

private:
    Engine::Routine EnterThenExit(float seconds);

    Engine::Ref<Engine::Animator> curtainAnimation;
};

} // namespace Zandoro
