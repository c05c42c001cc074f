/*
 * Fills a message box, wires its two buttons and shows or hides it. SetCallBacks has to come
 * before ShowWarning: it clears the listeners of both buttons, and with them the closing that
 * ShowWarning adds.
 */
#include "devtools/popup/WarningLogic.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;

void WarningLogic::Describe(Type<WarningLogic>& type) {
    type.Field("message", &WarningLogic::message).Field("yes", &WarningLogic::yes).Field("no", &WarningLogic::no);
}

void WarningLogic::SetTexts(const std::string& text, const std::string& firstOption,
                            const std::string& secondOption) const {
    message->SetText(text);
    for (const auto& [button, option] : {std::pair{yes, firstOption}, {no, secondOption}}) {
        button->Owner().SetActive(!option.empty());
        button->Owner().FindInChildren<Label>()->SetText(option);
    }
}

void WarningLogic::SetCallBacks(Callback<> yesAction, Callback<> noAction) const {
    yes->onClick.Clear();
    no->onClick.Clear();
    yes->onClick.Add(std::move(yesAction));
    no->onClick.Add(std::move(noAction));
}

void WarningLogic::ShowWarning() {
    // Added to both buttons, so the box closes even where no action was given.
    yes->onClick.AddOnce(this, &WarningLogic::CloseWarning);
    no->onClick.AddOnce(this, &WarningLogic::CloseWarning);
    Owner().SetActive(true);
}

void WarningLogic::CloseWarning() const {
    Owner().SetActive(false);
    // The actions are dropped on closing, so the next message does not run those of the last one.
    SetCallBacks({});
}

} // namespace Zandoro
