#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Engine {
class Button;
}

namespace Zandoro {

/// A step that only shows something, until the player says OK.
class BasicTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<BasicTutorialBlock>& type);

    void OnTrigger() override;
    void OnFinish() override;
    void OnOkButtonPress() const;

private:
    void OnCreated() override;
    void Show(bool shown) const;

    Engine::Ref<Engine::Button> okButton;
    Engine::List<Engine::Ref<Engine::Object>> objectsToShow;
};

} // namespace Zandoro
