/*
 * Turns taps on the promote button into customers. PromotePressed counts the tap and either
 * refuses it, fills the bar a little, or completes it; a completed bar calls a customer and then
 * advances the quest or ends the tutorial's lesson. Outside the lesson each customer called makes
 * the next bar longer, up to tapLimit, and counts towards the cap. The first refusal at that cap
 * starts the session's refill countdown.
 */
#include "restaurant/session/Promote.h"

#include "dialogue/localization/Localization.h"
#include "economy/tasks/ZDQuestManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/session/PromoteReminder.h"
#include "restaurant/session/SessionManager.h"
#include "services/RateMeManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/TutorialFunnel.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/FreePlayTutorialBlock.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float refusalSeconds = 3;
constexpr float ratePromptDelay = 0.8F;
constexpr int firstTapFunnelStep = -26;
constexpr int lastTapFunnelStep = -27;

bool IsQueueFull() {
    const Ref<CustomerQueueManager> queue = ZDGameManager::CustomerManager()->QueueManager();
    // Customers called while the line is moving are only pending, yet they will need a place. With
    // room for 5, 4 waiting and 1 pending make a full queue.
    return queue->currentCustomersWaiting.Count() + queue->pendingCustomersToQueue >= queue->MaxCustomersInLine();
}

} // namespace

void Promote::Describe(Type<Promote>& type) {
    type.Field("fill", &Promote::fill)
        .Field("tvButton", &Promote::tvButton)
        .Field("restingFace", &Promote::restingFace)
        .Field("restingMark", &Promote::restingMark)
        .Field("tapLimit", &Promote::tapLimit)
        .Field("maxClientsToBring", &Promote::maxClientsToBring)
        .Field("minutesBeforeBlocking", &Promote::minutesBeforeBlocking)
        .Field("maxClientsKey", &Promote::maxClientsKey, Localization::textKey)
        .Field("tapsToPromote", &Promote::tapsToPromote)
        .Field("customersCalled", &Promote::customersCalled)
        .Field("sessionTimerSet", &Promote::sessionTimerSet)
        .State("currentTaps", &Promote::currentTaps)
        .State("resting", &Promote::resting);
}

Ref<PromoteReminder> Promote::Reminder() const {
    return Owner().Get<PromoteReminder>();
}

void Promote::OnCreated() {
    anim = Owner().Get<Animator>();
    button = Owner().Get<Button>();
}

void Promote::OnActivated() {
    fill->SetFillAmount(0);
    // Also lifts the lock that CompleteLesson puts on the button.
    button->SetInteractable(true);
    anim->SetTrigger("Reset");
}

void Promote::PromotePressed() {
    const bool isLesson = !ZDTutorialManager::IsFinishedOrIdle();
    // Asked before the count goes up, so that only the tap that begins a bar is reported.
    if (isLesson && currentTaps == 0) {
        TutorialFunnel::Report("26_TapPromoteFirst", firstTapFunnelStep);
    }
    ++currentTaps;
    tvButton->SetActive(false);
    Reminder()->ResetTimer();
    Reminder()->ToggleReminder(false);

    // A full queue is asked about before the cap, so a tap that meets both gets the failure effect
    // without the banner. The lesson skips both refusals. With 4 taps to promote, three taps fill
    // the bar to 0.25, 0.5 and 0.75, and the fourth completes it.
    if (!isLesson && IsQueueFull()) {
        SetPromoteFX("Fail");
    } else if (!isLesson && HasCalledAll()) {
        RefuseAtCap();
    } else if (currentTaps < TapsToPromote()) {
        FillBar();
        SetPromoteFX("Tap");
    } else {
        CompleteBar();
    }
}

void Promote::RefuseAtCap() {
    SetPromoteFX("Fail");
    const Ref<PopupInfoController> banner = ZDGameManager::MainHud()->InfoPopup();
    banner->ShowPopup(maxClientsKey);
    banner->StartRoutine(banner->WaitToClose(refusalSeconds));
    // The banner comes with every refusal, but the countdown is started once: while the flag is
    // set, further taps must not move the refill time.
    if (SessionTimerSet()) {
        return;
    }
    StartRoutine(DelayToShowRateMe());
    ZDGameManager::SessionManager()->SetRestaurantRefillTime();
    ZDGameManager::SessionManager()->StartCountdown();
    SetSessionTimerSet(true);
}

void Promote::CompleteBar() {
    // Reset before FillBar, which draws the count and so empties the bar for the next round.
    currentTaps = 0;
    FillBar();
    SpawnCustomerAtRandom();
    // Three cases: after the tutorial the quest advances, during the lesson the lesson ends, and
    // in an idle block neither happens.
    if (ZDTutorialManager::isTutorialFinished()) {
        ZDGameManager::Quest()->Advance(Quest::Promote);
    } else if (!ZDTutorialManager::IsIdleBlockActive()) {
        CompleteLesson();
    }
    ZDAnalytics::Send("Promote Bar Filled");
}

void Promote::CompleteLesson() const {
    TutorialFunnel::Report("27_TapPromoteLast", lastTapFunnelStep);
    ZDTutorialManager::CallHideHandEvent();
    if (const Ref<ZDTutorialManager> tutorial = ZDTutorialManager::Instance(); tutorial && tutorial->freePlay) {
        tutorial->freePlay->ThrowLAdDialog();
    }
    button->SetInteractable(false);
}

void Promote::SpawnCustomerAtRandom() {
    // Asked again here because a tap in the lesson arrives without either check.
    if (IsQueueFull() || HasCalledAll()) {
        return;
    }
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        // With a limit of 6, a bar of 5 taps grows to 6 and then stays there. Customers of the
        // lesson neither lengthen the bar nor use up the cap.
        SetTapsToPromote(std::min(TapsToPromote() + 1, tapLimit));
        SetCustomersCalled(CustomersCalled() + 1);
    }
    const Ref<CustomerManager> customers = ZDGameManager::CustomerManager();
    // While the line moves the customer is only noted as pending, and IsQueueFull counts it from
    // then on.
    if (customers->QueueManager()->AnyCustomerIsMovingInLine()) {
        ++customers->QueueManager()->pendingCustomersToQueue;
    } else {
        customers->SpawnCustomer();
    }
    SetPromoteFX("Success");
    if (customers->PathManager()->GetAvailablePathsCount() == 0) {
        tvButton->SetActive(false);
    }
}

void Promote::FillBar() const {
    // The lower bound of 1 keeps a zero tap count from becoming the divisor.
    fill->SetFillAmount(static_cast<float>(currentTaps) / static_cast<float>(std::max(TapsToPromote(), 1)));
}

// An option other than these three does nothing, without a message, so callers must spell them
// exactly.
void Promote::SetPromoteFX(const std::string& option) const {
    if (option == "Tap") {
        ToolAudioManager::PlayEffect("SFX_PromoteTap");
        anim->SetTrigger("Tap");
    } else if (option == "Success") {
        // At the cooking station the sound is left out, while the animation still plays.
        if (!ZDGameManager::IsCookingStationOn()) {
            ToolAudioManager::PlayEffect("SFX_PromoteGood");
        }
        anim->SetTrigger("Good");
    } else if (option == "Fail") {
        anim->SetTrigger("Bad");
        ToolAudioManager::PlayEffect("SFX_PromoteBad");
    }
}

void Promote::ShowResting(bool on) {
    resting = on;
    Owner().Get<Image>()->SetStandIn(on ? restingFace : nullptr);
    fill->Owner().Parent()->SetActive(!on);
    restingMark->SetActive(on);
    // Resting silences the reminder; the end of the rest does not bring it back by itself.
    if (on) {
        Reminder()->ToggleReminder(false);
    }
}

Routine Promote::DelayToShowRateMe() {
    co_await Seconds(ratePromptDelay);
    // Fetched after the wait and checked, so without a prompt the routine simply ends.
    if (const Ref<RateMeManager> prompt = Orvik::RateMe()) {
        prompt->AskForNextReview();
    }
}

} // namespace Zandoro
