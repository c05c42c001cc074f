/*
 * Carries out the cheat panel's buttons on the running managers and the save. Typed numbers pass
 * through Amount, which turns away anything that is no whole number, before they reach the wallet
 * or the rating. The group unlocks meet in UnlockCollection, which writes a text into save
 * variables; UnlockAndRepairAll feeds it from a table and then adds the side room and the repairs.
 * Reloading waits in a routine, while the full reset wipes preferences and save under the
 * document's lock and then quits.
 */
#include "devtools/ZDCheats.h"

#include "economy/CurrencyController.h"
#include "economy/decoration/BrokenActivityController.h"
#include "economy/decoration/BrokenItem.h"
#include "economy/tasks/Quest.h"
#include "economy/tasks/ZDQuestManager.h"
#include "engine/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/save/Collection.h"
#include "framework/save/CollectionController.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "restaurant/rating/RestaurantRating.h"
#include "restaurant/session/SideRoomController.h"
#include "shell/hud/MainHudController.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int defaultCash = 500;
constexpr int defaultCoins = 10000;
constexpr double reloadDelaySeconds = 0.5;

// One row of the unlock table: the collection, the text to write, and the part of a name that a
// variable must contain to be written.
struct Unlock {
    std::string_view collection;
    std::string_view value;
    std::string_view condition;
};

// The values are texts because UnlockCollection writes them with SetValueText. Customers get "2",
// the other collections "1".
constexpr std::string_view owned = "1";
constexpr std::string_view met = "2";
// Within the ingredients collection, a variable whose name lacks this part keeps its value.
constexpr std::string_view ingredientsOnly = "Ingredients_";

// The same eight collections also have rows in the table below, so a new kind of furniture has to
// be entered in both.
constexpr std::array furniture{"Doors",     "FloorDecorations", "Floors",          "MainBar",
                               "QuelpBelt", "Tables",           "WallDecorations", "Walls"};
constexpr std::array everything{
    Unlock{"Customers", met, ""},
    Unlock{"Doors", owned, ""},
    Unlock{"Employees", owned, ""},
    Unlock{"FloorDecorations", owned, ""},
    Unlock{"Floors", owned, ""},
    Unlock{"MainBar", owned, ""},
    Unlock{"QuelpBelt", owned, ""},
    Unlock{"Tables", owned, ""},
    Unlock{"WallDecorations", owned, ""},
    Unlock{"Walls", owned, ""},
    Unlock{"Ingredients", owned, ingredientsOnly},
};

RunLocal<ZDCheats::SkinFurnitureHandler> skinFurniture;

} // namespace

void ZDCheats::Describe(Type<ZDCheats>& type) {
    // SetCurrency has two forms, and the cast among these entries picks the one without arguments
    // for the panel.
    type.Field("currencyText", &ZDCheats::currencyText)
        .Field("ratingText", &ZDCheats::ratingText)
        .Field("currentRatingText", &ZDCheats::currentRatingText)
        .Method("SetCurrency", static_cast<void (ZDCheats::*)()>(&ZDCheats::SetCurrency))
        .Method("SetCoins", &ZDCheats::SetCoins)
        .Method("SetCash", &ZDCheats::SetCash)
        .Method("SetRating", &ZDCheats::SetRating)
        .Method("UnlockAndRepairAll", &ZDCheats::UnlockAndRepairAll)
        .Method("UnlockAllFurniture", &ZDCheats::UnlockAllFurniture)
        .Method("UnlockCustomers", &ZDCheats::UnlockCustomers)
        .Method("UnlockEmployeeSkins", &ZDCheats::UnlockEmployeeSkins)
        .Method("UnlockIngredients", &ZDCheats::UnlockIngredients)
        .Method("UnlockSideRoomInCurrentScene", &ZDCheats::UnlockSideRoomInCurrentScene)
        .Method("RepairFurniture", &ZDCheats::RepairFurniture)
        .Method("SetFirstSkinInFurniture", &ZDCheats::SetFirstSkinInFurniture)
        .Method("ReduceRepairTime", &ZDCheats::ReduceRepairTime)
        .Method("ReloadScene", &ZDCheats::ReloadScene)
        .Method("ResetAllData", &ZDCheats::ResetAllData)
        .Method("ResetAndFinishTutorial", &ZDCheats::ResetAndFinishTutorial);
}

ZDCheats::SkinFurnitureHandler& ZDCheats::SkinFurniture() {
    return *skinFurniture;
}

void ZDCheats::OnStarted() {
    // Ends the short repairs that ReduceRepairTime may have switched on, so that cheat lasts only
    // until a panel starts again.
    BrokenActivityController::SetCheatActive(false);
    for (const auto& field : {currencyText, ratingText}) {
        if (field) {
            field->SetText("0");
        }
    }
    if (currentRatingText) {
        ShowRating();
    }
}

void ZDCheats::LogCall(std::string_view what) const {
    Log::Info("{} (ZDCheats) - {}", Owner().Name(), what);
}

std::optional<int> ZDCheats::Amount(const Ref<TextInput>& field) const {
    // A text that does not parse gives an empty result, and the callers then change nothing.
    const auto amount = Numbers::ParseInt(field->Text());
    if (!amount) {
        Log::Warning("{} is no whole number", field->Text());
    }
    return amount;
}

void ZDCheats::SetCurrency() {
    SetCurrency(defaultCash, defaultCoins);
}

void ZDCheats::SetCurrency(int cash, int coins) {
    LogCall("GetCurrency");
    const Ref<CurrencyController> wallet = ZDGameManager::MainHud()->Currency();
    // The amounts go on top of what the wallet holds; they do not replace it. SetCoins with 300
    // arrives here as 0 cash and 300 coins.
    wallet->AddCurrency(CurrencyType::Cash, cash, 0, {}, false, "Foreground");
    wallet->AddCurrency(CurrencyType::Coins, coins, 0, {}, false, "Foreground");
    if (currencyText) {
        currencyText->SetText("0");
    }
}

void ZDCheats::SetCoins() {
    LogCall("SetCoins: " + currencyText->Text());
    // The field is read before SetCurrency puts it back to "0".
    if (const auto amount = Amount(currencyText)) {
        SetCurrency(0, *amount);
    }
}

void ZDCheats::SetCash() {
    LogCall("SetCoins: " + currencyText->Text());
    if (const auto amount = Amount(currencyText)) {
        SetCurrency(*amount, 0);
    }
}

void ZDCheats::SetRating() {
    LogCall("SetRating: " + ratingText->Text());
    if (const auto rating = Amount(ratingText)) {
        // Out-of-range input is pulled to the nearest limit, so -3 becomes 0. The label is
        // refreshed afterwards from the manager, and so shows the rating actually in force.
        ZDGameManager::Rating()->SetRating(std::clamp(*rating, 0, RestaurantRating::topRating));
        ShowRating();
        ratingText->SetText("0");
    }
}

void ZDCheats::ShowRating() const {
    currentRatingText->SetText(fmt::format("Current: {}", ZDGameManager::Rating()->Rating()));
}

void ZDCheats::UnlockCollection(std::string_view collection, const std::string& value, std::string_view condition) {
    Kestrune::ZovodUzevodivo::Collection* found =
        SaveManager::SaveScritableFile().Collections().GetCollection(collection);
    // An unknown collection is only logged, so UnlockAndRepairAll still goes on with its remaining
    // rows.
    if (!found) {
        Log::Warning("There is no collection {} to unlock", collection);
        return;
    }
    for (VariableBase* variable : found->GetListVariables()) {
        // The condition may stand anywhere in the name, not just at its start.
        if (condition.empty() || Text::Contains(variable->NameVariable(), condition)) {
            variable->SetValueText(value);
        }
    }
}

void ZDCheats::UnlockAndRepairAll() {
    LogCall("UnlockAndRepairAll");
    for (const auto& [collection, value, condition] : everything) {
        UnlockCollection(collection, std::string(value), condition);
    }
    // The side room and the repairs are no plain table rows: one goes through its controller, the
    // other writes JSON records and moves a quest.
    UnlockSideRoomInCurrentScene();
    RepairFurniture();
}

void ZDCheats::UnlockAllFurniture() const {
    LogCall("UnlockAllFurniture");
    for (const std::string_view collection : furniture) {
        UnlockCollection(collection, std::string(owned), "");
    }
}

void ZDCheats::UnlockCustomers() const {
    UnlockCollection("Customers", std::string(met), "");
}

void ZDCheats::UnlockEmployeeSkins() const {
    UnlockCollection("Employees", std::string(owned), "");
}

void ZDCheats::UnlockIngredients() const {
    UnlockCollection("Ingredients", std::string(owned), ingredientsOnly);
}

void ZDCheats::UnlockSideRoomInCurrentScene() const {
    LogCall("UnlockSideRoomInCurrentScene");
    ZDGameManager::SideRoom()->UnlockSideRoom();
}

void ZDCheats::RepairFurniture() const {
    LogCall("RepairFurniture");
    // One record serves all fittings: a zero and a default DateTime as text, turned into JSON
    // because the variables take their value as text.
    const std::string repaired = Json::ToJson(BrokenItem{0, DateTime().ToString()});
    // Without this collection nothing is repaired, but the quest below is still looked at.
    if (auto* fittings = SaveManager::SaveScritableFile().Collections().GetCollection("BrokenDecorations")) {
        for (VariableBase* fitting : fittings->GetListVariables()) {
            fitting->SetValueText(repaired);
            // Counts once for each variable in the collection, whatever state it was in before.
            BrokenActivityController::CountRepair();
        }
    }
    const Ref<ZDQuestManager> quests = ZDGameManager::Quest();
    // The repair quest moves only while tasks are active and it is unfinished, and then by 1,
    // however many fittings the loop wrote.
    if (quests->IsThereTasksActive() &&
        !quests->IsActiveQuestComplete(ZovodUzevodivo::Quests::Quest::RepairDecoration)) {
        quests->UpdateQuestProgress(ZovodUzevodivo::Quests::Quest::RepairDecoration, 1);
    }
}

void ZDCheats::SetFirstSkinInFurniture() const {
    LogCall("SetFirstSkinInFurniture");
    if (SkinFurniture().HasHandlers()) {
        SkinFurniture().Raise();
    }
}

void ZDCheats::ReduceRepairTime() const {
    LogCall("ReduceRepairTime");
    BrokenActivityController::SetCheatActive(true);
}

void ZDCheats::ReloadScene() {
    LogCall("ReloadScene");
    // The button's call returns while Reload is still waiting; the scene changes later.
    StartRoutine(Reload());
}

Routine ZDCheats::Reload() {
    co_await RealSeconds(reloadDelaySeconds);
    LogCall("Reload");
    // The restaurant is reset and the HUD made responsive again before the scene is reloaded,
    // since both calls work on the managers of the running game.
    ZDGameManager::Instance()->ResetRestaurantBehaviourOnReload();
    ZDGameManager::MainHud()->EnableInteraction(true);
    Kestrune::NarrativeEngine::NSceneManager::ReloadCurrentScene();
}

void ZDCheats::ResetAllData() const {
    {
        // The save that is still due would otherwise bring the old game back.
        const auto lock = SaveManager::Document().Lock();
        // The timer is stopped before anything is deleted, and the lock is held until the
        // collections have been restarted, then released ahead of the scene load.
        SaveManager::Document().StopSaveTimer();
        // This also drops the counts of accepted codes kept by CheatsManager, so its next Init
        // finds no access and deletes the snapshots.
        Preferences::DeleteAll();
        // Commits the deletion before the run is ended below.
        Preferences::Commit();
        SaveManager::RestartCollection();
    }
    // The tutorial can only begin with a new run.
    Scenes::Load(0);
    Application::Quit();
}

} // namespace Zandoro
