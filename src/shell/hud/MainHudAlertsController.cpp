/*
 * Lights and puts out the badge objects of the HUD. Shortly after the component starts, a routine
 * checks three kinds of task and compares what each screen offers now with the count saved when
 * its badge was last cleared. ClearAlert saves that count, so an unchanged offer does not light
 * the badge again. Offered and SeenName have to cover the same types, since a count read from one
 * is stored under the name from the other.
 */
#include "shell/hud/MainHudAlertsController.h"

#include "economy/tasks/QuestConditionManager.h"
#include "economy/tasks/ZDQuestManager.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsUntilTasksAreKnown = 0.25F;
constexpr std::string_view seenCollection = "Badges";

} // namespace

void MainHudAlertsController::Describe(Type<MainHudAlertsController>& type) {
    type.Field("menuAlert", &MainHudAlertsController::menuAlert)
        .Field("outfitAlert", &MainHudAlertsController::outfitAlert)
        .Field("clientAlert", &MainHudAlertsController::clientAlert)
        .Field("recipeAlert", &MainHudAlertsController::recipeAlert)
        .Field("ingredientAlert", &MainHudAlertsController::ingredientAlert)
        .Method("ToggleAlert", &MainHudAlertsController::ToggleAlert);
}

Ref<Object> MainHudAlertsController::Badge(AlertType type) const {
    switch (type) {
    case AlertType::Menu:
        return menuAlert;
    case AlertType::Outfit:
        return outfitAlert;
    case AlertType::Client:
        return clientAlert;
    case AlertType::Recipe:
        return recipeAlert;
    case AlertType::Ingredient:
        return ingredientAlert;
    default:
        return {};
    }
}

void MainHudAlertsController::ToggleAlert(AlertType type, bool on) const {
    if (const Ref<Object> badge = Badge(type)) {
        badge->SetActive(on);
        // The link runs one way: putting out an inner badge leaves the menu's as it is, and the
        // menu's goes out when the menu opens.
        if (on) {
            menuAlert->SetActive(true);
        }
    }
}

void MainHudAlertsController::SetAlerts() {
    StartRoutine(SetAlertsOnceTasksAreKnown());
}

Routine MainHudAlertsController::SetAlertsOnceTasksAreKnown() {
    co_await RealSeconds(secondsUntilTasksAreKnown);
    SetAlert(Quest::PurchaseOutfit, AlertType::Outfit);
    SetAlert(Quest::RecipeUpgrade, AlertType::Recipe);
    SetAlert(Quest::IngredientUpgrade, AlertType::Ingredient);
}

void MainHudAlertsController::SetAlert(Quest kind, AlertType type) const {
    // A task that is already active is enough, and so is one that is merely available.
    if (!CheckTask(kind) && !ZDGameManager::Quest()->Conditions()->AvailableTasks(kind)) {
        return;
    }
    // A task alone is no news: the screen must have more to show than when the player last looked.
    const std::optional<int> offered = Offered(type);
    // With 5 saved, an offer of 5 stays dark and an offer of 6 lights the badge. A type without a
    // count lights on the task alone.
    if (!offered || *offered > SaveManager::GetPersistentVariable<int>(seenCollection, SeenName(type))) {
        ToggleAlert(type, true);
    }
}

void MainHudAlertsController::ClearAlert(AlertType type) const {
    ToggleAlert(type, false);
    // Client and Menu keep no count, so for them the badge goes out and nothing is saved.
    if (const std::optional<int> offered = Offered(type)) {
        SaveManager::SetPersistentVariable(seenCollection, SeenName(type), *offered);
    }
}

std::optional<int> MainHudAlertsController::Offered(AlertType type) {
    const Ref<QuestConditionManager> conditions = ZDGameManager::Quest()->Conditions();
    switch (type) {
    case AlertType::Outfit:
        return conditions->OutfitsOffered();
    case AlertType::Ingredient:
        return conditions->IngredientLevelsOpen();
    case AlertType::Recipe:
        return conditions->RecipeLevelsOpen();
    default:
        return std::nullopt;
    }
}

std::string_view MainHudAlertsController::SeenName(AlertType type) {
    switch (type) {
    case AlertType::Outfit:
        return "SeenOutfits";
    case AlertType::Ingredient:
        return "SeenIngredientLevels";
    case AlertType::Recipe:
        return "SeenRecipeLevels";
    default:
        return {};
    }
}

bool MainHudAlertsController::CheckTask(Quest kind) {
    return ZDGameManager::Quest()->HasActiveQuest(kind);
}

} // namespace Zandoro
