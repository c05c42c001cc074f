#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

/// The HUD's offer of instant idle cooking for a video. It sits on an object that is never hidden, since its routines
/// must run to the end of a speed-up even while the button is out of sight.
class SpeedCookingButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpeedCookingButton>& type);

    const Engine::Ref<Engine::Object>& AdButton() const { return adButton; }

    void ShowIfPossible() const;
    /// Takes the offer away as soon as the last customer has left.
    void WatchForEmptyRestaurant();
    void TapAdButton();

    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;

    /// Names the offer in the player's language, unless the label is counting down.
    void ShowName() const;
    Engine::Routine HideIfRestaurantIsEmpty();
    void OnVideoWatched();
    void SetInUse(bool value);
    Engine::Routine CountDown(float duration);
    Engine::Routine DrainBar(float duration);
    Engine::Routine RestoreAfter(float duration, float orderWaitSeconds);
    void ResetButton();

    Engine::Ref<Engine::Label> mainText;
    Engine::Ref<Engine::Object> adText;
    Engine::Ref<Engine::Image> barFill;
    Engine::Ref<Engine::Object> adButton;

    bool isInUse = false;
    Engine::RoutineHandle watch;
};

} // namespace Zandoro
