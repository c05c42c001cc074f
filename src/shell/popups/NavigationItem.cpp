/*
 * Runs one popup through opening, covering, reopening and closing. Open, ReOpen, Save and Close
 * set the flags and start an animator state; when that state is left, a link calls
 * OnOpenAnimationEnds or OnCloseAnimationEnds, which finishes the work. The flag showing holds the
 * latest request, and itemSaved tells a popup that is merely covered from one that is closing for
 * good. Without an animator, Open and Close call the ending method themselves.
 */
#include "shell/popups/NavigationItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/NTimeManager.h"
#include "shell/popups/NavItemLinks.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr const char* openState = "open";
constexpr const char* closeState = "close";

} // namespace

void NavigationItem::Describe(Type<NavigationItem>& type) {
    type.State("memoryType", &NavigationItem::memoryType)
        .State("animating", &NavigationItem::animating)
        .State("itemSaved", &NavigationItem::itemSaved)
        .State("timeSpent", &NavigationItem::timeSpent);
}

void NavigationItem::OnCreated() {
    animator = Owner().Get<Animator>();
    canvasGroup = Owner().Get<Engine::CanvasGroup>();
    itemSaved = false;
    if (canvasGroup) {
        // Keeps a popup that is active but not yet opened out of sight; Open sets the alpha back
        // to 1.
        MakeInvisible();
    }
}

void NavigationItem::OnActivated() {
    if (!animator) {
        return;
    }
    animating = false;
    for (const Ref<NavItemLink>& link : animator->Behaviours<NavItemLink>()) {
        link->SetNavItem(this);
    }
}

void NavigationItem::Open() {
    // Set before the animator moves: when "close" is left for "open", the close link asks
    // IsShowing, and true stops it from finishing the close.
    showing = true;
    itemSaved = false;
    Owner().SetAsLastSibling();
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetTakesTaps(true);
    }
    if (animator) {
        // Blocks popping until OnOpenAnimationEnds clears it.
        animating = true;
        animator->PlayFromStart(openState);
    } else {
        Owner().SetActive(true);
        OnOpenAnimationEnds();
    }
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    onOpenCallback.Fire();
    // An opening that was cut short must not make a popup on its way out answer taps.
    if (canvasGroup && showing) {
        canvasGroup->SetInteractable(true);
        canvasGroup->SetTakesTaps(true);
    }
}

void NavigationItem::Save() {
    showing = false;
    // Tells OnCloseAnimationEnds to keep this popup for ReOpen.
    itemSaved = true;
    if (animator) {
        animator->Play(closeState);
    } else {
        Log::Warning("ON CLOSE : No animator attached to Navigation Item");
    }
}

void NavigationItem::ReOpen() {
    showing = true;
    itemSaved = false;
    // A disposable popup was switched off once its covering animation had ended, so it has to be
    // active before the animator plays.
    Owner().SetActive(true);
    if (animator) {
        animating = true;
        animator->Play(openState);
    } else {
        Log::Warning("ON OPEN : No animator attached to Navigation Item");
    }
    Owner().SetAsLastSibling();
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetTakesTaps(true);
    }
}

void NavigationItem::Close() {
    showing = false;
    itemSaved = false;
    if (memoryType == MemoryPopupType::Cached) {
        Owner().SetAsFirstSibling();
    }
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
    }
    // With no animator, or on an inactive object, no animation end is waited for, so the other
    // branch finishes the close at once.
    if (animator && Owner().IsActiveInHierarchy()) {
        animating = true;
        animator->Play(closeState);
    } else {
        Owner().SetActive(false);
        OnCloseAnimationEnds();
    }
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    // Only the look is cut short. Close may still play its state, and the callback and clean-up
    // then wait for its end.
    MakeInvisible();
    Close();
}

void NavigationItem::OnCloseAnimationEnds() {
    animating = false;
    const bool cached = memoryType == MemoryPopupType::Cached;
    if (cached) {
        MakeInvisible();
        // A covered cached popup stops here: it stays active but invisible, and its close callback
        // is kept for the real close.
        if (itemSaved) {
            return;
        }
    }
    onCloseCallback.Fire();
    // The callback may have opened it again.
    if (showing) {
        return;
    }
    Owner().SetActive(false);
    // A disposable popup that is only covered has itemSaved set and must survive until ReOpen.
    if (!cached && !itemSaved) {
        Destroy(Owner());
    }
}

void NavigationItem::Hide() {
    showing = false;
    MakeInvisible();
    Owner().SetActive(false);
}

void NavigationItem::MakeInvisible() {
    if (!canvasGroup) {
        Log::Error("The popup {} has no canvas group to hide it with", Owner().Name());
        return;
    }
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesTaps(false);
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    onOpenCallback = std::move(onOpen);
    onCloseCallback = std::move(onClose);
}

void NavigationItem::CountTimeStarts() {
    // The controller calls this on presentation, not on ReOpen, so time spent covered by another
    // popup is counted too.
    startedTime = NTimeManager::CurrentTime();
}

int NavigationItem::CountTimeEnds() {
    // The device's clock may have been moved either way meanwhile.
    const double room = std::numeric_limits<int>::max() - static_cast<double>(std::max(GetTotalTimeOpened(), 0));
    // Fractions are dropped, so 42.7 seconds count as 42, and a clock set back gives 0. The upper
    // bound keeps the sum stored below within an int: with a total of 100, at most 2147483547 is
    // added.
    timeSpent = static_cast<int>(std::clamp((NTimeManager::CurrentTime() - startedTime).TotalSeconds(), 0.0, room));
    Preferences::SetInt(TimeKey(), GetTotalTimeOpened() + timeSpent);
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const {
    return Preferences::GetInt(TimeKey());
}

std::string NavigationItem::TimeKey() const {
    // Drops the suffix of loaded copies, so "Shop" and "Shop(Clone)" share one total.
    return "Total_Time_Spent_Looking_" + Text::Replace(Owner().Name(), "(Clone)", "");
}

} // namespace Zandoro
