#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// A message box with up to two buttons, either of which closes it.
class WarningLogic final : public Engine::Component {
public:
    static void Describe(Engine::Type<WarningLogic>& type);

    /// An empty option hides its button.
    void SetTexts(const std::string& text, const std::string& firstOption, const std::string& secondOption) const;
    void SetCallBacks(Engine::Callback<> yesAction, Engine::Callback<> noAction = {}) const;
    void ShowWarning();
    void CloseWarning() const;

private:
    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::Button> yes;
    Engine::Ref<Engine::Button> no;
};

} // namespace Zandoro
