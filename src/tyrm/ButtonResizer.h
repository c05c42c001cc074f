#pragma once

#include "engine/scene/Component.h"

namespace Tyrm_Framework {

/// Makes a small button easier to hit, with an invisible child that reaches beyond it and passes its taps up.
class ButtonResizer final : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonResizer>& type);

private:
    void OnCreated() override;

    /// The area grows by half the button's size for each 1.
    float scaleMutiplier = 1;
    /// The button; this object when it is not set.
    Engine::Ref<Engine::Object> rectTransform;
};

} // namespace Tyrm_Framework
