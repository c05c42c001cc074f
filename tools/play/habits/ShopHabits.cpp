#include "economy/decoration/FurnitureItemManager.h"
#include "economy/decoration/PopupFurnitureManager.h"
#include "economy/decoration/PopupRepairManager.h"
#include "economy/screens/PopupEmployeeStore.h"
#include "economy/screens/SkinData.h"
#include "economy/screens/UpgradeItemManager.h"
#include "economy/screens/UpgradeScreen.h"
#include "economy/trading/GenericObject.h"
#include "engine/assets/Assets.h"
#include "engine/input/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/Orvik.h"
#include "play/habits/Habits.h"
#include "play/habits/Wishes.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

#include <fmt/format.h>

namespace Play::Habits {

using namespace Engine;
using namespace Zandoro;

namespace {

/// How far one stroke scrolls a list, in pixels.
constexpr float scrollStroke = 220;

bool IsAnyPopupOpen() {
    return Orvik::PopUp()->IsAnyPopupOpen();
}

/// Taps the option for sale that it can pay, in coins or in cash: once to arm it, and on its next turn to buy it.
bool BuyInChooser(Finger& finger, const PopupFurnitureManager& chooser) {
    for (const Ref<FurnitureItemManager>& row : chooser.ItemManagers()) {
        if (row->ItemEnabled() && !row->IsPurchased() && row->Price() <= row->Product()->CurrencyValue()) {
            return finger.Tap(row->Owner());
        }
    }
    return false;
}

/// A repair or a look: in its room, through decoration mode.
bool Furnish(Finger& finger, const Wish& wish) {
    if (IsAnyPopupOpen()) {
        return false;
    }
    if (Rooms::GoTo(finger, wish.room)) {
        return true;
    }
    return ZDGameManager::IsDecorationModeOn() ? finger.Tap(*wish.target) : finger.Tap(">OnClickDecorationButton");
}

/// Walking into a side room that is still for sale offers it.
bool BuyRoom(Finger& finger, const Wish& wish) {
    // A popup that is still opening is waited for.
    if (Scenes::Find<PopupRepairManager>()) {
        finger.Tap("Popup_Repair(Clone)/Window/Body/Buy");
        return true;
    }
    if (IsAnyPopupOpen()) {
        return false;
    }
    // Back out, to walk in again and be offered it once more.
    return Rooms::GoTo(finger, Rooms::InView() == wish.room ? Rooms::Room::Center : wish.room);
}

/// Opens a screen of the menu; true while it is on the way.
bool OpenFromMenu(Finger& finger, std::string_view button) {
    if (ZDGameManager::IsDecorationModeOn()) {
        return finger.Tap(">OnClickDecorationButton");
    }
    if (finger.Tap(button)) {
        return true;
    }
    const Ref<Object> panel = ZDGameManager::MainHud()->Owner().FindChild("SafeArea/Menu/Panel");
    // An unfolding panel is waited for.
    return (panel && panel->IsActiveInHierarchy()) || finger.Tap("Menu/Open");
}

/// Brings a row of a list into view, a stroke at a time.
void ScrollTo(Finger& finger, const Object& view, const Object& row) {
    const std::optional<Vec2> middle = Probe::AimAt(view).point;
    if (!middle) {
        return;
    }
    const float rowY = (Canvas::SpaceToScreen(row) * row.Position()).y;
    const float stroke = rowY > middle->y ? -scrollStroke : scrollStroke;
    finger.Stroke(*middle, *middle + Vec2(0, stroke));
}

bool Upgrade(Finger& finger, const Wish& wish) {
    const Ref<UpgradeScreen> screen = Scenes::Find<UpgradeScreen>();
    if (!screen || screen->Owner().Name() != wish.screen + "(Clone)") {
        return !IsAnyPopupOpen() && OpenFromMenu(finger, wish.screen == "Menu_Recipes" ? ">OnClickRecipesButton"
                                                                                       : ">OnClickIngredientsButton");
    }
    // A screen that something covers, such as the shop that a short purse opened over it, is left to the habits that
    // close what is on top.
    const Object& list = *screen->Owner().FindChild("Window/Body/List/View");
    if (!Probe::AimAt(list).point) {
        return false;
    }
    for (const Ref<UpgradeItemManager>& row : screen->Managers()) {
        if (row && row->Item() == wish.item) {
            const Ref<Object> buy = row->Owner().FindChild("Buy");
            if (!finger.Tap(*buy)) {
                ScrollTo(finger, list, *buy);
            }
            return true;
        }
    }
    return false;
}

bool Dress(Finger& finger, const Wish& wish) {
    // The staff screen lies in the scene, hidden while it is closed.
    const Ref<PopupEmployeeStore> store = Scenes::Find<PopupEmployeeStore>();
    if (!store || !store->Owner().IsActiveInHierarchy()) {
        return !IsAnyPopupOpen() && OpenFromMenu(finger, ">OnClickEmployeesButton");
    }
    const EmployeesType kind = Assets::Load<SkinData>("Staff/Outfits")->skinData[wish.employee].employeesType;
    const Ref<Object> button = store->Owner().FindChild(
        store->Kind() != kind ? fmt::format("Window/Body/Staff/Employee{}", wish.employee + 1)
                              : fmt::format("Window/Body/Store/Outfits/Outfit{}", wish.outfit + 1));
    // The first tap on an outfit arms it, the second buys it. A screen that is still opening is waited for.
    if (button) {
        finger.Tap(*button);
    }
    return true;
}

bool Buy(Finger& finger, const Wish& wish) {
    switch (wish.kind) {
    case Wish::Kind::Repair:
    case Wish::Kind::Look:
        return Furnish(finger, wish);
    case Wish::Kind::SideRoom:
        return BuyRoom(finger, wish);
    case Wish::Kind::Upgrade:
        return Upgrade(finger, wish);
    case Wish::Kind::Outfit:
        return Dress(finger, wish);
    }
    return false;
}

} // namespace

bool Shop(Finger& finger) {
    if (!ZDGameManager::Instance() || !ZDTutorialManager::isTutorialFinished() || ZDGameManager::IsCookingStationOn() ||
        RestaurantManager::Current()->IsAnyRestaurantFlowchartActive() || IsTalking()) {
        return false;
    }
    if (const Ref<PopupFurnitureManager> chooser = Scenes::Find<PopupFurnitureManager>()) {
        return BuyInChooser(finger, *chooser);
    }
    // A purchase is finished once begun, but customers who wait for the kitchen are served before the next one.
    if (!IsAnyPopupOpen() && KitchenIsWanted()) {
        return false;
    }
    // The two purses are saved up separately; a wish in cash goes first, as cash comes more slowly.
    for (const CurrencyType currency : {CurrencyType::Cash, CurrencyType::Coins}) {
        const std::optional<Wish> wish = Wishes::Next(currency);
        if (wish && wish->cost <= Wishes::Balance(currency)) {
            return Buy(finger, *wish);
        }
    }
    return false;
}

} // namespace Play::Habits
