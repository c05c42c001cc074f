#include "shell/hud/DecorationMenu.h"

#include "economy/TradingManagerUI.h"
#include "economy/decoration/FurnitureItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/NTimeManager.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

#include <array>

namespace Zandoro {

using namespace Engine;

namespace {

struct Category {
    FurnitureType furniture;
    ToggleableObject toggled;
    std::string_view logSuffix;
};

constexpr std::array categories{
    Category{FurnitureType::Table, ToggleableObject::All, " - Tables"},
    Category{FurnitureType::WallDecoration, ToggleableObject::All, " - Wall Decorations"},
    Category{FurnitureType::Door, ToggleableObject::All, " - Door"},
    Category{FurnitureType::FloorDecoration, ToggleableObject::All, " - Floor Decoration"},
    Category{FurnitureType::Floor, ToggleableObject::All, " - Floor"},
    Category{FurnitureType::Wall, ToggleableObject::Pointer, " - Wall"},
    Category{FurnitureType::MainBar, ToggleableObject::All, " - MainBar"},
    Category{FurnitureType::QuelpBelt, ToggleableObject::All, " - QuelpBelt"},
    Category{FurnitureType::All, ToggleableObject::All, " - All"},
};

constexpr int allCategories = 8;

/// Set once the tutorial's own visit of decoration mode is over; until the tutorial ends the button then stays shut.
const Kestrune::ZovodUzevodivo::VariableAddress decorationStepFinished("Tutorial", "Finished_8724");

} // namespace

void DecorationMenu::Describe(Type<DecorationMenu>& type) {
    type.Field("decorationSelector", &DecorationMenu::decorationSelector)
        .Field("selection", &DecorationMenu::selection)
        .Field("animator", &DecorationMenu::animator)
        .State("isDecorationModeOn", &DecorationMenu::isDecorationModeOn)
        .State("alertStatus", &DecorationMenu::alertStatus)
        .State("totalDecorationsChanged", &DecorationMenu::totalDecorationsChanged)
        .Method("OnClickDecorationButton", &DecorationMenu::OnClickDecorationButton)
        .Method("OnSelectDecorationClick", &DecorationMenu::OnSelectDecorationClick);
}

void DecorationMenu::OnActivated() {
    if (selection) {
        selection->Owner().SetActive(false);
    }
    if (decorationSelector) {
        decorationSelector->SetActive(false);
    }
    TradingManagerUI::ChangeToEditorView().AddOnce(this, &DecorationMenu::ChangeToEditorView);
    FurnitureItemManager::OnDecorationChanged().AddOnce(this, &DecorationMenu::AddToTotalDecorationsChanged);
}

void DecorationMenu::OnDeactivated() {
    TradingManagerUI::ChangeToEditorView().Remove(this, &DecorationMenu::ChangeToEditorView);
    FurnitureItemManager::OnDecorationChanged().Remove(this, &DecorationMenu::AddToTotalDecorationsChanged);
}

void DecorationMenu::OnClickDecorationButton() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    if (hud->IsDecorationCurtainActive()) {
        return;
    }
    if (!ZDTutorialManager::IsFinishedOrIdle() && SaveManager::GetPersistentVariable<bool>(decorationStepFinished)) {
        return;
    }
    RunAnimation(false);
    hud->CallParameter("Enter");
    hud->SetMainButtonState(false);
    hud->ShowCurrencyUI();
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::CallHideHandEvent();
    }
}

void DecorationMenu::ChangeToEditorView() {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    const bool tutorialFinished = ZDTutorialManager::isTutorialFinished();
    if (!isDecorationModeOn) {
        isDecorationModeOn = true;
        OnSelectDecorationClick(allCategories);
        if (tutorialFinished) {
            hud->ShowChecklist(false);
        }
        startTime = NTimeManager::CurrentTime();
        PopupNavigationController::SetAllowBackButton(false);
        totalDecorationsChanged = 0;
        return;
    }
    isDecorationModeOn = false;
    HideAllDecorationsAndPointers();
    ZDGameManager::TradingUI()->CallToggleActivitiesEvent(FurnitureType::All, ToggleableObject::Main);
    if (hud->canShowAdButton) {
        hud->StartRoutine(hud->ShowAdButtonDelayed());
        hud->canShowAdButton = false;
    }
    if (tutorialFinished) {
        hud->ShowChecklist(true);
    }
    SendDecoAnalytic();
    PopupNavigationController::SetAllowBackButton(true);
}

void DecorationMenu::OnSelectDecorationClick(int selection) {
    HideAllDecorationsAndPointers();
    if (selection < 0 || selection >= static_cast<int>(categories.size())) {
        return;
    }
    const Category& category = categories[selection];
    Log::Info("{}{}", Owner().Name(), category.logSuffix);
    ZDGameManager::TradingUI()->CallToggleActivitiesEvent(category.furniture, category.toggled);
}

void DecorationMenu::HideAllDecorationsAndPointers() const {
    ZDGameManager::TradingUI()->CallToggleActivitiesEvent(FurnitureType::None, ToggleableObject::None);
}

void DecorationMenu::RunAnimation(bool on) {
    if (on == alertStatus) {
        return;
    }
    alertStatus = on;
    if (!isDecorationModeOn && animator) {
        animator->SetBool("Alert", on);
    }
}

void DecorationMenu::SendDecoAnalytic() const {
    const TimeSpan spent = NTimeManager::CurrentTime() - startTime;
    ZDAnalytics::Send("Decoration Mode Exit",
                      {{"Time_Spent", spent.ToString()}, {"Decorations_Changed", totalDecorationsChanged}});
}

} // namespace Zandoro
