/*
 * Opens and closes popups through a PopupNavigationController and checks which are usable, hidden
 * or destroyed afterwards. Those named in cachedPopups are objects of the scene and are only
 * hidden when they close, while others are loaded by name and destroyed. The fixture calls Init on
 * the stack and then listens to its two events, which add words to the story. Push and Pop wait
 * for the animation; tests that interrupt it call the stack directly.
 */
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/save/SaveManager.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/NotificationPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupSettingsManager.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

using namespace Engine;

class PopupTest : public GameTest, public Tracked {
protected:
    // Seconds that Push and Pop wait; a popup must have finished opening or closing by then.
    static constexpr double animation = 0.3;

    PopupTest() {
        // A template without a canvas group, for the test of faulty templates.
        Write("Popups/Bare.yaml", "components: {ModalWithClosePopup: {}}");
        Open(R"(
- name: Popups
  components:
    Canvas: {}
    PopupNavigationController: {cachedPopups: [Kept, Special, Note]}
  children:
    - {name: Kept, use: Interface/Popup, active: false, components: {ModalWithClosePopup: {}}}
    - {name: Special, use: Interface/Popup, active: false, components: {PopupSettingsManager: {}}}
    - name: Note
      use: Interface/MessagePopup
      active: false
      components:
        NotificationPopup: {acceptButton: Window/Close, iconRenderer: Window/Body/Picture}
- {name: MenuDialog, active: false}
)");
        stack = At("Popups")->Get<PopupNavigationController>();
        stack->Init();
        // The events belong to the class and not to this stack, so the handlers are added with the
        // fixture as their owner.
        PopupNavigationController::OnAnyPopupOpened().Add(this, [this] { story += "opened "; });
        PopupNavigationController::OnAllPopupsClosed().Add(this, [this] { story += "none "; });
    }

    Ref<ModalWithClosePopup> Get(std::string_view name) { return stack->GetPopup<ModalWithClosePopup>(name); }

    Ref<ModalWithClosePopup> Push(std::string_view name) {
        const auto popup = Get(name);
        stack->PushNavigationItem(popup);
        Wait(animation);
        return popup;
    }

    void Pop() {
        stack->PopNavigationItem();
        Wait(animation);
    }

    // All four must hold. Alpha is compared with exactly 1, so a popup that is still fading does
    // not count; wait for the animation first.
    static bool IsUsable(const Ref<NavigationItem>& item) {
        const Ref<CanvasGroup> group = item->CanvasGroup();
        return item->Owner().IsActive() && group->Alpha() == 1 && group->IsInteractable() && group->TakesTaps();
    }

    Ref<PopupNavigationController> stack;
    std::string story;
};

TEST_F(PopupTest, ACoveredPopupComesBackAndOnlyLoadedOnesAreDestroyed) {
    const auto kept = Push("Kept");
    const auto loaded = Push("BasicPopup");
    const auto top = Push("BasicPopup");
    EXPECT_FALSE(IsUsable(kept) || IsUsable(loaded));
    Pop();
    // The Ref turns false because the popup it pointed to was destroyed. The other BasicPopup is a
    // separate copy and becomes usable again.
    EXPECT_FALSE(top);
    EXPECT_TRUE(IsUsable(loaded));
    // A loaded popup goes by its template's name with (Clone) added.
    EXPECT_TRUE(stack->IsPopupEnabled("BasicPopup(Clone)"));
    Pop();
    EXPECT_TRUE(IsUsable(kept));
    Pop();
    EXPECT_FALSE(kept->Owner().IsActive());
    // Three pushes tell opened, but none is told once, when the last popup leaves the stack.
    EXPECT_EQ(story, "opened opened opened none ");
    EXPECT_EQ(Get("Kept"), kept);
    EXPECT_FALSE(stack->GetPopupReference<ModalWithClosePopup>("Kept"));
}

TEST_F(PopupTest, OneThatIsOpenedAgainWhileClosingStaysOpen) {
    const auto kept = Push("Kept");
    kept->SetOpenCloseCallbacks({}, {this, [this] { story += "closed "; }});
    stack->PopNavigationItem();
    // Three frames are less than the animation needs, so the popup is pushed again while it is
    // still closing.
    Frame(3);
    Push("Kept");
    EXPECT_TRUE(IsUsable(kept));
    Pop();
    // The word none comes as soon as the stack is empty, closed when the closing has run to its
    // end. The interrupted closing therefore tells none but not closed.
    EXPECT_EQ(story, "opened none opened none closed ");
}

TEST_F(PopupTest, APresentedOneLeavesTheOneBelowAloneUntilAllAreClosed) {
    const auto kept = Push("Kept");
    stack->PresentNavigationItem(Get("BasicPopup"));
    Wait(animation);
    EXPECT_TRUE(IsUsable(kept));
    stack->PopPresentedNavigationItem();
    // The popup below was not covered, so it has no need to animate back in.
    EXPECT_FALSE(kept->animating);

    const auto overlay = Get("BasicPopup");
    stack->PresentNavigationItem(overlay);
    stack->CloseAll();
    // Checked without waiting: CloseAll destroys loaded popups and hides kept ones within the
    // call.
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(kept->Owner().IsActive());
    // One opened for two presented popups and a push: presenting does not raise the event.
    EXPECT_EQ(story, "opened none ");
    EXPECT_TRUE(IsUsable(Push("Kept")));
}

TEST_F(PopupTest, WrongNamesClassesAndTemplatesAreLogged) {
    // Special is in the scene, but its popup is of another class than the one asked for, so
    // nothing is returned.
    EXPECT_FALSE(Get("Special"));
    EXPECT_TRUE(Logged("There's no popup called Special on resources"));
    EXPECT_FALSE(Get("AppExitPopup"));
    // The copy that was loaded to look for the class must not stay behind under Popups.
    EXPECT_FALSE(At("Popups")->FindChild("AppExitPopup(Clone)"));

    // Without a canvas group the popup is still opened and closed, and the lack is logged.
    const auto bare = Push("Bare");
    stack->PopNavigationItemWithOutWaitingForAnimation();
    EXPECT_TRUE(Logged("has no canvas group"));
    EXPECT_FALSE(bare);
}

TEST_F(PopupTest, AllTheSecondsOfALookAreCounted) {
    for (int look = 0; look < 2; ++look) {
        Push("BasicPopup");
        // More than a minute on purpose: taking just the seconds part of 1:15 would count 15. Two
        // looks of 75 add up to 150 in the same preference.
        clock.SetNow(clock.Now() + TimeSpan::FromSeconds(75));
        Pop();
    }
    EXPECT_EQ(Preferences::GetInt("Total_Time_Spent_Looking_BasicPopup"), 150);
}

TEST_F(PopupTest, TheBackKeyWaitsForADialogueMenuAndForPermission) {
    // Presses and releases the key, runs a frame and tells whether the exit popup is open. A press
    // that is ignored leaves nothing behind, so the next condition can be tried at once.
    const auto back = [this] {
        Input::PressKey(Key::Escape);
        Input::ReleaseKey(Key::Escape);
        Frame();
        return stack->IsPopupEnabled("AppExitPopup(Clone)");
    };
    // Nothing answers it until the first-time tutorial is over.
    EXPECT_FALSE(back());
    SaveManager::SetPersistentVariable("Tutorial:Finished_4070", true);
    At("MenuDialog")->SetActive(true);
    EXPECT_FALSE(back());
    At("MenuDialog")->SetActive(false);
    // Tried with the menu closed again, so that the missing permission is the one thing in the
    // way. The setting is static, and it is restored before the last press.
    PopupNavigationController::SetAllowBackButton(false);
    EXPECT_FALSE(back());
    PopupNavigationController::SetAllowBackButton(true);
    EXPECT_TRUE(back());
}

TEST_F(PopupTest, ANotificationHoldsItsButtonBackOrEndsByItself) {
    struct Caller : Tracked, IPopupHandler {
        void OnPopupFinish() override { ++finished; }
        int finished = 0;
    } caller;
    const auto note = stack->GetPopup<NotificationPopup>();
    const Ref<Object> button = At("Popups/Note/Window/Close");
    for (const auto mode : {StoryAlertOpenMode::waitToCloseByUserInput, StoryAlertOpenMode::waitToAutoClose}) {
        // The note is given the address of caller, a local that lives until the end of the test
        // and so outlasts both waits.
        note->Configure({.waitTime = 3, .command = &caller, .openMode = mode});
        // Just short of the waitTime of 3; the next wait goes just past it, to 3.1.
        Wait(2.9);
        EXPECT_FALSE(button->IsActive() || caller.finished > 0);
        Wait(0.2);
        EXPECT_EQ(button->IsActive(), mode == StoryAlertOpenMode::waitToCloseByUserInput);
    }
    // In the first mode the button appeared but was not pressed, so the one finish comes from the
    // note that closed by itself.
    EXPECT_EQ(caller.finished, 1);
}

} // namespace
} // namespace Zandoro
