#pragma once

#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

/// Runs the conveyor belt once its broken fitting has been repaired.
class BeltAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::Type<BeltAnimationController>& type);

    /// A belt without a repair record is broken.
    bool CheckIfActivityIsRepaired() const;
    void ShowBelt(bool shown) const;

private:
    void OnStarted() override { ShowBelt(CheckIfActivityIsRepaired()); }

    PersistentVariable<std::string> brokenActivityVariable;
    Engine::Ref<Engine::Object> animatedBelt;
};

} // namespace Zandoro
