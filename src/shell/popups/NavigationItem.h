#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace Zandoro {

class PopupNavigationController;

enum class MemoryPopupType {
    /// Placed in the scene, and used again and again.
    Cached,
    /// Loaded for one use, and destroyed once it has closed.
    Disposable,
};

/// The base of every popup. It plays the states "open" and "close" of its animator, hides while another popup covers
/// it, and records how long it was looked at. It never takes itself off the stack: whoever opens it decides that.
class NavigationItem : public Engine::Component {
public:
    using OpenCloseEvent = Engine::Callback<>;

    static void Describe(Engine::Type<NavigationItem>& type);

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    /// Also ends the animation that hides it under another popup.
    virtual void OnCloseAnimationEnds();
    /// Hides it because another popup is pushed over it.
    void Save();
    /// Brings it back when that popup has gone.
    virtual void ReOpen();
    /// Takes it off the screen without an animation or a callback.
    void Hide();

    /// Each runs once, at the end of its animation.
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);

    virtual void CountTimeStarts();
    /// Adds the seconds since it was opened to its total, and gives them.
    virtual int CountTimeEnds();
    int GetTotalTimeOpened() const;

    /// Whether it was last told to come in, rather than to go out.
    bool IsShowing() const { return showing; }
    bool IsSaved() const { return itemSaved; }
    const Engine::Ref<Engine::CanvasGroup>& CanvasGroup() const { return canvasGroup; }

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    Engine::Ref<PopupNavigationController> controller;
    /// While it opens or closes it cannot be popped.
    bool animating = false;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void MakeInvisible();
    std::string TimeKey() const;

    OpenCloseEvent onOpenCallback;
    OpenCloseEvent onCloseCallback;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Animator> animator;
    Engine::DateTime startedTime;
    int timeSpent = 0;
    bool itemSaved = false;
    bool showing = false;
};

} // namespace Zandoro
