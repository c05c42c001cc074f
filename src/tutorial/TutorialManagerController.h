#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Notes which tutorial block finished last. The registry makes it at its first use, so it hears of a finish first.
class TutorialManagerController final : public Engine::Component {
public:
    static Engine::Ref<TutorialManagerController> Instance();
    static void CreateInstance();

private:
    void OnCreated() override;
};

} // namespace Zandoro
