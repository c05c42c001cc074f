#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "framework/OrvikToolManager.h"
#include "shell/popups/NavigationItem.h"

#include <typeinfo>

namespace Zandoro {

/// The stack of open popups, whose top is the one that the player sees and touches. To show one: get it, set its
/// callbacks, then push it, or present it over the top one. The back key closes the top, or asks whether to leave.
class PopupNavigationController final : public OrvikToolManager {
public:
    static void Describe(Engine::Type<PopupNavigationController>& type);

    static bool AllowBackButton();
    static void SetAllowBackButton(bool allowed);
    static Engine::Event<>& OnAllPopupsClosed();
    /// Raised by a push, not by a presentation.
    static Engine::Event<>& OnAnyPopupOpened();

    /// Which wording of the tracking prompt is in use; analytics tell them apart by it.
    static constexpr int iOSpromptText = 0;

    void Init() override;

    /// The scene's popup of exactly this class and name, or else a copy of "Popups/<name>": active, but invisible until
    /// it is pushed or presented. Empty, with an error in the log, when there is neither.
    template <class T>
    Engine::Ref<T> GetPopup(std::string_view name) {
        const Engine::Ref<NavigationItem> cached = FindCached(typeid(T), name);
        return (cached ? HandOut(cached) : Load(name, Is<T>)).template As<T>();
    }

    /// The scene's popup of this class, or else a copy of the template that is named after the class.
    template <class T>
    Engine::Ref<T> GetPopup() {
        const Engine::Ref<NavigationItem> cached = FindCached(typeid(T), std::nullopt);
        return (cached ? HandOut(cached) : LoadByClass(typeid(T), Is<T>)).template As<T>();
    }

    /// Looks a closed scene popup up without taking it.
    template <class T>
    Engine::Ref<T> GetPopupReference(std::string_view name) const {
        return FindCached(typeid(T), name).template As<T>();
    }

    /// Opens it in place of the top, which comes back when this one is popped.
    void PushNavigationItem(const Engine::Ref<NavigationItem>& item);
    /// Opens it over the top, which stays visible.
    void PresentNavigationItem(const Engine::Ref<NavigationItem>& item);

    // These do nothing while the top is still opening.
    void PopNavigationItem();
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    /// `PopNavigationItem` as a callback, which is what most buttons of most popups do.
    NavigationItem::OpenCloseEvent PopCallback() { return {this, &PopupNavigationController::PopNavigationItem}; }

    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    // Each closes all popups and asks one question about privacy.
    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

    /// Whether the top has this name; that of a loaded popup ends in "(Clone)".
    bool IsPopupEnabled(std::string_view name) const { return static_cast<bool>(GetPopupIfIsOnTop(name)); }
    Engine::Ref<NavigationItem> GetPopupIfIsOnTop(std::string_view name) const;
    bool IsAnyPopupOpen() const { return !navigationStack.empty(); }
    int NavigationStackCount() const { return navigationStack.Count(); }

private:
    using Matcher = bool (*)(const NavigationItem&);

    template <class T>
    static bool Is(const NavigationItem& item) {
        return dynamic_cast<const T*>(&item) != nullptr;
    }

    void OnFrame() override;
    void AskToExit();
    void AskAlone(std::string_view name, Engine::Callback<> accepted, Engine::Callback<> cancelled);

    Engine::Ref<NavigationItem> FindCached(const std::type_info& type, std::optional<std::string_view> name) const;
    Engine::Ref<NavigationItem> HandOut(const Engine::Ref<NavigationItem>& cached);
    Engine::Ref<NavigationItem> Load(std::string_view name, Matcher isWanted);
    Engine::Ref<NavigationItem> LoadByClass(const std::type_info& type, Matcher isWanted);

    bool CanPop() const { return IsAnyPopupOpen() && !navigationStack.back()->animating; }
    Engine::Ref<NavigationItem> TakeTop();
    void Uncover();

    /// The popups that are placed in the scene, while they are not handed out.
    Engine::List<Engine::Ref<NavigationItem>> cachedPopups;
    Engine::List<Engine::Ref<NavigationItem>> navigationStack;
};

} // namespace Zandoro
