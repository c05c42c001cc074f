// The popup controller's questions about privacy. The opt-out popups' own buttons store the answers.

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {
namespace {

using namespace Engine;

// Sends the same event name through both of the analytics manager's calls.
void ReportAnswer(const std::string& event) {
    AnalyticsServiceManager::SendEngineAnalitics(event);
    AnalyticsServiceManager::SendEvents(event);
}

} // namespace

void PopupNavigationController::GetGDPRPopup() {
    // Either answer just pops the question from here.
    AskAlone("GDPR_OptOut", PopCallback(), PopCallback());
}

void PopupNavigationController::GetCCPAPopup() {
    AskAlone("CCPA_OptOut", PopCallback(), PopCallback());
}

void PopupNavigationController::GetIOS14Popup() {
    AskAlone("IOS14PopUp", {this, &PopupNavigationController::AcceptIOS14Prompt},
             {this, &PopupNavigationController::DenyIOS14Prompt});
}

void PopupNavigationController::AcceptIOS14Prompt() {
    // The pop does nothing while the question is still animating, but the answer is recorded
    // either way.
    PopNavigationItem();
    Preferences::SetInt("HasiOS14PopupSent", 1);
    // With iOSpromptText at 0 the event is "iOS14_PopUp_0_AUTHORIZED".
    ReportAnswer(fmt::format("iOS14_PopUp_{}_AUTHORIZED", iOSpromptText));
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    ReportAnswer(fmt::format("iOS14_PopUp–{}_Denied", iOSpromptText));
    // A refusal stores the time of the answer and leaves "HasiOS14PopupSent" untouched.
    Preferences::SetString("AppTrackingAskAgain", Clock::Current().Now().ToString());
}

void PopupNavigationController::AskAlone(std::string_view name, Callback<> accepted, Callback<> cancelled) {
    // Comes before GetPopup: if this question is itself open as a cached popup, closing lists it
    // again, so it can be found. Listeners for the closing of all popups run before the question
    // appears.
    CloseAll();
    // If no such popup is found, nothing is asked and neither callback runs, though the other
    // popups are already closed.
    if (const Ref<ConfirmationPopup> question = GetPopup<ConfirmationPopup>(name)) {
        question->SetOnAccept(std::move(accepted));
        question->SetOnCancel(std::move(cancelled));
        PushNavigationItem(question);
    }
}

} // namespace Zandoro
