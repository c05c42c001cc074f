#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Zandoro {

class TapsToFinish;

/// The bar over a dish that is being cooked. Its exit clip hides it.
class TapsToFinishBar final : public Engine::Component {
public:
    static void Describe(Engine::Type<TapsToFinishBar>& type);

    /// Empty, even if it is still leaving after the last dish.
    void Show() const;
    /// Adds one tap's share.
    void FillBarWithTaps() const;
    Engine::Routine FillBarAndFinishOrder(float duration, Engine::Callback<> onFull);
    /// Leaves after a moment.
    void ResetBar() { StartRoutine(Leave()); }

private:
    void OnStarted() override;

    Engine::Routine Leave();

    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Object> mainSpawn;
    /// How far beside and above that it stands.
    float offsetX = 0;
    float offsetY = 0.1F;
    Engine::Ref<TapsToFinish> tapsToFinish;
};

} // namespace Zandoro
