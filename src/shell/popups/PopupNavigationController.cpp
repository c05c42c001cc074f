/*
 * Finds or loads popups, keeps the open ones in a stack and answers the back key. A popup that is
 * got comes from cachedPopups or is copied from a template; pushing or presenting puts it at the
 * end of navigationStack, which is the top. A push saves the old top and Uncover reopens it, while
 * a presentation leaves it as it is. Every removal goes through TakeTop, which returns cached
 * popups to their list. The back key's permission and the two events are shared state, reached
 * through static methods.
 */
#include "shell/popups/PopupNavigationController.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/ConfirmationPopup.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Back key permission and events for the static accessors, which have no controller at hand.
struct Shared {
    bool allowBackButton = true;
    Event<> allPopupsClosed;
    Event<> anyPopupOpened;
};

RunLocal<Shared> shared;

constexpr std::string_view popupFolder = "Popups";

Ref<Object> TemplateNamed(std::string_view name) {
    // For "AppExitPopup" this loads "Popups/AppExitPopup".
    return Assets::Load<Object>(fmt::format("{}/{}", popupFolder, name));
}

} // namespace

void PopupNavigationController::Describe(Type<PopupNavigationController>& type) {
    type.Field("cachedPopups", &PopupNavigationController::cachedPopups)
        .State("navigationStackCount", &PopupNavigationController::NavigationStackCount)
        .Method("PopNavigationItem", &PopupNavigationController::PopNavigationItem)
        .Method("PopPresentedNavigationItem", &PopupNavigationController::PopPresentedNavigationItem)
        .Method("GetGDPRPopup", &PopupNavigationController::GetGDPRPopup)
        .Method("GetCCPAPopup", &PopupNavigationController::GetCCPAPopup)
        .Method("GetIOS14Popup", &PopupNavigationController::GetIOS14Popup)
        .Method("CloseAll", &PopupNavigationController::CloseAll);
}

bool PopupNavigationController::AllowBackButton() {
    return shared->allowBackButton;
}

void PopupNavigationController::SetAllowBackButton(bool allowed) {
    shared->allowBackButton = allowed;
}

Event<>& PopupNavigationController::OnAllPopupsClosed() {
    return shared->allPopupsClosed;
}

Event<>& PopupNavigationController::OnAnyPopupOpened() {
    return shared->anyPopupOpened;
}

void PopupNavigationController::Init() {
    // Most popups are built from their templates at the tap that opens them, so their parsing is done beforehand.
    Assets::PrepareAhead(popupFolder);
    for (const Ref<NavigationItem>& item : cachedPopups) {
        // TakeTop and the closing code go by this: a cached popup is listed again and reused,
        // never destroyed.
        item->memoryType = MemoryPopupType::Cached;
        item->controller = this;
    }
}

Ref<NavigationItem> PopupNavigationController::FindCached(const std::type_info& type,
                                                          std::optional<std::string_view> name) const {
    const auto found = std::ranges::find_if(cachedPopups, [&](const Ref<NavigationItem>& cached) {
        const NavigationItem& item = *cached;
        // Through the reference, typeid gives the popup's real class, and it must match exactly: a
        // derived class does not count here, though Load accepts one.
        return typeid(item) == type && (!name || item.Owner().Name() == *name);
    });
    return found == cachedPopups.end() ? Ref<NavigationItem>{} : *found;
}

Ref<NavigationItem> PopupNavigationController::HandOut(const Ref<NavigationItem>& cached) {
    // Off the list, it cannot be handed out twice. TakeTop lists it again, so a popup that is got
    // has to be pushed or presented before it can be found once more.
    cachedPopups.Remove(cached);
    cached->Owner().SetActive(true);
    return cached;
}

Ref<NavigationItem> PopupNavigationController::Load(std::string_view name, Matcher isWanted) {
    const Ref<Object> original = TemplateNamed(name);
    if (!original) {
        Log::Error("There's no popup called {} on resources", name);
        return {};
    }
    const Ref<NavigationItem> model = original->Get<NavigationItem>();
    // Checked on the template, so a popup of the wrong class is never instantiated.
    if (!model || !isWanted(*model)) {
        Log::Error("The popup {} is not of the class that was asked for", name);
        return {};
    }
    const Ref<NavigationItem> item = Instantiate(model, Owner());
    item->memoryType = MemoryPopupType::Disposable;
    item->controller = this;
    item->Owner().SetActive(true);
    return item;
}

Ref<NavigationItem> PopupNavigationController::LoadByClass(const std::type_info& type, Matcher isWanted) {
    const std::string name(TypeName(type));
    // Looks first, so a class without a template of its own gives an empty result without the
    // error that Load would log.
    return TemplateNamed(name) ? Load(name, isWanted) : Ref<NavigationItem>{};
}

void PopupNavigationController::PushNavigationItem(const Ref<NavigationItem>& item) {
    if (IsAnyPopupOpen()) {
        // Has to come before the new popup is added, while back() is still the old top.
        navigationStack.back()->Save();
    }
    PresentNavigationItem(item);
    OnAnyPopupOpened().Raise();
}

void PopupNavigationController::PresentNavigationItem(const Ref<NavigationItem>& item) {
    item->Owner().SetActive(true);
    navigationStack.push_back(item);
    item->Open();
    item->CountTimeStarts();
}

void PopupNavigationController::PopNavigationItem() {
    // Guards against double taps. With A under B, a pop takes B and reopens A; if A has an
    // animator, a second tap does nothing until A has opened.
    if (CanPop()) {
        PopPresentedNavigationItem();
        Uncover();
    }
}

void PopupNavigationController::PopPresentedNavigationItem() {
    if (CanPop()) {
        // Off the stack before Close, which without an animation runs the close callback at once;
        // that callback then sees the stack without this popup.
        const Ref<NavigationItem> item = TakeTop();
        item->CountTimeEnds();
        item->Close();
    }
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    if (CanPop()) {
        TakeTop()->CloseWithoutWaitingForAnimation();
        Uncover();
    }
}

Ref<NavigationItem> PopupNavigationController::TakeTop() {
    const Ref<NavigationItem> item = navigationStack.Take(navigationStack.Count() - 1);
    // A popup that was opened without being handed out is still listed, and must not be listed
    // twice.
    if (item->memoryType == MemoryPopupType::Cached && !cachedPopups.Contains(item)) {
        cachedPopups.push_back(item);
    }
    return item;
}

void PopupNavigationController::Uncover() {
    if (IsAnyPopupOpen()) {
        // Only pops that follow a push's rules come here; PopPresentedNavigationItem leaves the
        // popup below alone, as it was never hidden.
        navigationStack.back()->ReOpen();
    } else {
        OnAllPopupsClosed().Raise();
    }
}

void PopupNavigationController::CloseAll() {
    CloseAllWithoutTriggeringAllClosedEvent();
    // Raised even when no popup was open.
    OnAllPopupsClosed().Raise();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    // CanPop is not asked, so popups that are still animating go too. With cached A saved under B,
    // and C presented over B, C closes with its animation, B is hidden at once, and A is left
    // alone because Save has already sent it away.
    for (bool isTop = true; IsAnyPopupOpen(); isTop = false) {
        const Ref<NavigationItem> item = TakeTop();
        if (isTop) {
            item->Close();
        }
        if (item->memoryType == MemoryPopupType::Disposable) {
            // Does not wait for the closing animation, not even for the top.
            Destroy(item->Owner());
        } else if (!isTop && !item->IsSaved()) {
            item->Hide();
        }
    }
}

Ref<NavigationItem> PopupNavigationController::GetPopupIfIsOnTop(std::string_view name) const {
    const bool isOnTop = IsAnyPopupOpen() && navigationStack.back()->Owner().Name() == name;
    return isOnTop ? navigationStack.back() : Ref<NavigationItem>{};
}

void PopupNavigationController::OnFrame() {
    // A dialogue that waits for a choice keeps the key. So does the tutorial, whatever screen it leads through:
    // decoration mode and dialogues switch the key on again when they end.
    if (!Input::WentDown(Key::Escape) || !AllowBackButton() || Scenes::FindByName("MenuDialog") ||
        !ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    if (IsAnyPopupOpen()) {
        // The press is used up here even if the top is still animating and the pop does nothing.
        PopNavigationItem();
        return;
    }
    // The HUD folds its own task list and menu with the same press; that press is spent there.
    if (const Ref<MainHudController> hud = ZDGameManager::MainHud(); hud && hud->TakesBackKey()) {
        return;
    }
    AskToExit();
}

void PopupNavigationController::AskToExit() {
    if (const Ref<ConfirmationPopup> question = GetPopup<ConfirmationPopup>("AppExitPopup")) {
        question->SetOnAccept(&Application::Quit);
        // Cancelling pops the question. So does another press of the back key, since the question
        // is then the open popup.
        question->SetOnCancel(PopCallback());
        PushNavigationItem(question);
    }
}

} // namespace Zandoro
