/*
 * Runs a broken fitting from sale through repair to removal, while the slot it stands for stays
 * hidden. The state and the end time live in a saved record, so a repair goes on by the device's
 * clock while the game is closed. A tap buys the repair, Purchase writes the record, and
 * VerifyBrokenData reads it back and starts Countdown, which finishes the repair, unlocks the
 * employee and destroys the object. What is visible meanwhile is decided by the view events of
 * TradingManagerUI. All fittings share the saved count of running repairs, which limits how many
 * run at once.
 */
#include "economy/decoration/BrokenActivityController.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencySprites.h"
#include "economy/TradingManagerUI.h"
#include "economy/decoration/RestaurantDecorationController.h"
#include "economy/tasks/ZDQuestManager.h"
#include "economy/trading/NStoreObject.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/assets/Library.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"
#include "framework/save/VariableBaseProperty.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "narrative/NSceneObject.h"
#include "narrative/data/NSceneData.h"
#include "restaurant/ZDGameManager.h"
#include "services/ads/AdRepair.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/PopupInfoController.h"
#include "tutorial/ZDTutorialManager.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

// These identify saved variables, so changing one would cut the game off from the value stored
// under it.
const Guid runningRepairs("21a15bfc-45a7-4fcf-b939-1d8b30686a36");
const Guid timerIndex("95fb786a-5d0a-424b-8aef-05f75d51a82f");
const Guid lastRepairEnd("0e0c5359-2d31-4237-842c-7bf380a61d6a");
const Guid repairedDecorations("333b9567-6d93-4bed-86fc-ae1556a27bba");
const Guid shortRepairs("5dfa6284-7ff9-4de3-aada-168f99249b5f");
const Guid kitchenOpen("d7ab2285-9949-4643-8420-23d536839e79");

/// Every fitting's record, and nothing else.
constexpr std::string_view fittingRecords = "BrokenDecorations";

constexpr int cheatRepairSeconds = 3;
/// Added to every entry of the time table.
constexpr int extraRepairSeconds = 2;
constexpr float limitBannerSeconds = 3;
constexpr double afterKitchenSeconds = 2.5;
constexpr double beforeAlertSeconds = 2;
constexpr double beforeRemovalSeconds = 8;
constexpr double beforeVideoSeconds = 1;

DateTime DeviceNow() {
    return Clock::Current().Now();
}

void SetRunningRepairs(int value) {
    // Floored at zero, so a surplus decrement cannot leave room for more repairs than the limit
    // allows.
    SaveManager::SetPersistentVariable(runningRepairs, std::max(value, 0));
}

BrokenItem ReadRecord(const PersistentVariable<std::string>& variable) {
    // A record that does not parse reads as its first state: for sale.
    return Json::FromJson<BrokenItem>(variable.Value())
        .value_or(BrokenItem{static_cast<int>(BrokenActivityState::Display), DateTime().ToString()});
}

/// The count of running repairs can only drift from the records when a repair ends otherwise than by its countdown,
/// so the records decide.
int FixingRecords() {
    const auto* collection = SaveManager::SaveScritableFile().Collections().GetCollection(fittingRecords);
    // With no such collection in the save, nothing can be under repair.
    if (!collection) {
        return 0;
    }
    int fixing = 0;
    for (const VariableBase* variable : collection->GetVariables()) {
        const std::optional<BrokenItem> record = Json::FromJson<BrokenItem>(variable->Value());
        // A record that does not parse is not counted, in line with ReadRecord, which takes it as
        // for sale.
        if (record && record->state == static_cast<int>(BrokenActivityState::Fixing)) {
            ++fixing;
        }
    }
    return fixing;
}

} // namespace

void BrokenActivityController::Describe(Type<BrokenActivityController>& type) {
    using Fitting = BrokenActivityController;
    type.Base<NInteractionController>()
        .Field("enabledInTutorial", &Fitting::enabledInTutorial)
        .Field("hasInitialItem", &Fitting::hasInitialItem)
        .Field("productVariable", &Fitting::productVariable)
        .Field("store", &Fitting::store)
        .Field("main", &Fitting::main)
        .Field("particles", &Fitting::particles)
        .Field("display", &Fitting::display)
        .Field("displayText", &Fitting::displayText)
        .Field("hammer", &Fitting::hammer)
        .Field("ad", &Fitting::ad)
        .Field("currencySprites", &Fitting::currencySprites)
        .Field("activityIdReference", &Fitting::activityIdReference)
        .Field("itemVariable", &Fitting::itemVariable)
        .Field("brokenVariable", &Fitting::brokenVariable)
        .Field("employee", &Fitting::employee)
        .Field("furnitureType", &Fitting::furnitureType)
        .Field("timers", &Fitting::timers)
        .State("state", &Fitting::state)
        .State("removed", &Fitting::removed)
        .Method("FinishTimer", &Fitting::FinishTimer);
}

int BrokenActivityController::RepairedDecorations() {
    // The lowest int stands for a count that was never saved, which a caller can tell from a saved
    // zero.
    return SaveManager::GetPersistentVariable<int>(repairedDecorations, std::numeric_limits<int>::min());
}

void BrokenActivityController::SetRepairedDecorations(int value) {
    SaveManager::SetPersistentVariable(repairedDecorations, value);
}

void BrokenActivityController::CountRepair() {
    // Raised to zero before adding, so the first repair takes the unset count to 1 and not to one
    // above the lowest int.
    SetRepairedDecorations(std::max(RepairedDecorations(), 0) + 1);
}

int BrokenActivityController::RunningRepairs() {
    return std::max(SaveManager::GetPersistentVariable<int>(runningRepairs, 0), 0);
}

bool BrokenActivityController::IsCheatActive() {
    return SaveManager::GetPersistentVariable<bool>(shortRepairs, false);
}

void BrokenActivityController::SetCheatActive(bool on) {
    SaveManager::SetPersistentVariable(shortRepairs, on);
}

void BrokenActivityController::OnCreated() {
    NInteractionController::OnCreated();
    // Taps stay off until ToogleActivities shows the price.
    SetInteractionState(false);
    // May find nothing; ShowPrice and OnPointerClick both allow for a missing product.
    product = store->GetProductByGUID(Guid(productVariable));
}

void BrokenActivityController::OnStarted() {
    // Comes first, because it sets the state that the rest of this method acts on.
    VerifyNonBrokenActivity();
    // Each fitting that starts repeats this, which does no harm: the count is taken anew from all
    // the records and not added to.
    SetRunningRepairs(FixingRecords());
    if (state == BrokenActivityState::Disabled) {
        // Mended in an earlier run: it goes, or it would stand in front of what it mended.
        DisableActivity(true);
        return;
    }
    ShowParticles(state == BrokenActivityState::Fixing);
    display->SetActive(false);
    hammer->SetActive(false);
    // A repair resumed from the save gets its button back from OfferVideo, which waits a second
    // and so comes after this.
    ad->Owner().SetActive(false);
}

void BrokenActivityController::OnActivated() {
    // Added once, so repeated activation does not make the fitting react twice to a message.
    TradingManagerUI::ToggleActivities().AddOnce(this, &BrokenActivityController::ToogleActivities);
}

void BrokenActivityController::OnDeactivated() {
    TradingManagerUI::ToggleActivities().Remove(this, &BrokenActivityController::ToogleActivities);
}

bool BrokenActivityController::SlotHasOption() const {
    // An empty or unreadable slot record counts as a slot without looks.
    const std::optional<DecorationJsonClass> record = Json::FromJson<DecorationJsonClass>(itemVariable.Value());
    return record && !record->purchasedSprites.empty();
}

void BrokenActivityController::VerifyNonBrokenActivity() {
    // A look owned for the slot proves that the repair is done, and the fitting's own record is
    // then not read. With hasInitialItem the slot owns a look from the start, which proves
    // nothing, so the record decides.
    if (SlotHasOption() && !hasInitialItem) {
        state = BrokenActivityState::Disabled;
        return;
    }
    VerifyBrokenData();
    if (state == BrokenActivityState::Display || state == BrokenActivityState::Fixing) {
        if (const Ref<NSceneController> scene = NSceneManager::CurrentScene()) {
            if (const Ref<NActivityController> slot = scene->GetGeneratedActivityControllerById(activityIdReference)) {
                slot->Owner().SetActive(false);
            }
        }
    }
}

void BrokenActivityController::VerifyBrokenData() {
    // An empty record means that the fitting has not been seen before: it goes on sale, and that
    // is saved at once.
    if (brokenVariable.Value().empty()) {
        state = BrokenActivityState::Display;
        SetActivityDataInSaveManager(state, DateTime());
        return;
    }
    const BrokenItem record = ReadRecord(brokenVariable);
    // A number outside the range goes to the nearer end, so 7 reads as 2 and -1 as 0.
    state = static_cast<BrokenActivityState>(std::clamp(record.state, 0, 2));
    // An unreadable time becomes the default DateTime, far in the past, so a repair with such a
    // record ends at its first tick.
    waitTime = DateTime::Parse(record.waitTime).value_or(DateTime());
    if (state == BrokenActivityState::Fixing) {
        // Purchase comes through here as well as the start of the scene. A second countdown would
        // count the repair twice and lower the running count twice.
        if (!countdownRunning) {
            StartRoutine(Countdown());
        }
        hammer->SetActive(waitTime > DeviceNow());
    }
}

void BrokenActivityController::DisableActivity(bool destroy) {
    state = BrokenActivityState::Disabled;
    waitTime = DateTime();
    SetActivityDataInSaveManager(state, waitTime);
    // FinishRepair passes false, because the countdown that called it still has work to do on this
    // object and destroys it later.
    if (destroy) {
        Destroy(Ref<Object>(&Owner()));
    }
}

void BrokenActivityController::SetActivityDataInSaveManager(BrokenActivityState newState, DateTime endTime) {
    // The state is stored as a number and the time as text, the form that ReadRecord and
    // FixingRecords expect.
    brokenVariable.SetValue(Json::ToJson(BrokenItem{static_cast<int>(newState), endTime.ToString()}));
}

void BrokenActivityController::ShowParticles(bool shown) const {
    if (particles) {
        particles->SetActive(shown);
    }
}

void BrokenActivityController::ToogleActivities(FurnitureType furniture, ToggleableObject toggled) {
    // Stands before the category check, so a fitting also updates its visibility on messages meant
    // for other kinds.
    main->SetActive(!removed && !HiddenOutsideItsCategory(furnitureType));
    if (furniture != FurnitureType::All && furniture != furnitureType) {
        return;
    }
    switch (toggled) {
    // The plain restaurant view: no price and no taps, though the particles of a running repair
    // stay.
    case ToggleableObject::Main:
        main->SetActive(!removed);
        display->SetActive(false);
        ShowParticles(state == BrokenActivityState::Fixing);
        SetInteractionState(false);
        break;
    // Leaves the price text as it was; only the All case fills it in.
    case ToggleableObject::Pointer:
        if (state == BrokenActivityState::Display) {
            SetInteractionState(true);
            display->SetActive(true);
        } else if (state == BrokenActivityState::Fixing) {
            ShowParticles(true);
        }
        break;
    case ToggleableObject::All:
        main->SetActive(!removed);
        // During the tutorial only fittings marked for it offer a repair; the others keep their
        // body but get no price.
        if (!ZDTutorialManager::isTutorialFinished() && !enabledInTutorial) {
            break;
        }
        if (state == BrokenActivityState::Display) {
            SetInteractionState(true);
            display->SetActive(true);
            displayText->Owner().SetActive(true);
            ShowPrice();
        } else if (state == BrokenActivityState::Fixing) {
            ShowParticles(true);
            currencySprites->HideCurrencyImage();
            // The display carries the countdown now, so it is shown without a currency and without
            // enabling taps.
            display->SetActive(true);
        }
        break;
    case ToggleableObject::None:
        break;
    }
}

void BrokenActivityController::ShowPrice() const {
    if (!product) {
        // A repair that its store does not sell cannot be bought.
        displayText->SetText("");
        return;
    }
    // A cost of zero means free: the hammer then takes the place of the currency picture, and a
    // word that of the number.
    if (product->costAmmount != 0) {
        displayText->SetText(Localization::Grouped(product->costAmmount));
        currencySprites->ShowCurrencyOf(*product);
        hammer->SetActive(false);
    } else {
        displayText->SetText(Localization::Get("Button_Free"));
        currencySprites->HideCurrencyImage();
        hammer->SetActive(true);
    }
}

void BrokenActivityController::OnPointerClick(const PointerEvent&) {
    const int running = RunningRepairs();
    // Checked before the state and the product, so at the limit a tap brings up the banner and
    // nothing is bought.
    if (running >= repairLimit) {
        const Ref<PopupInfoController> banner = ZDGameManager::MainHud()->InfoPopup();
        banner->ShowPopup("Repair_Limit");
        // Started on the banner itself, so that its closing does not depend on this fitting
        // staying alive.
        banner->StartRoutine(banner->WaitToClose(limitBannerSeconds));
        return;
    }
    if (state != BrokenActivityState::Display || !product) {
        return;
    }
    // The store's answer decides: the repair starts only if the purchase went through.
    if (store->buyProduct(product, 1)) {
        Purchase(running);
    } else {
        CantPurchase();
    }
}

void BrokenActivityController::CantPurchase() const {
    ZDGameManager::MainHud()->ShowIAPPopupWhenShortOf(*store, product);
    ToolAudioManager::PlayEffect("SFX_PromoteBad");
}

void BrokenActivityController::Purchase(int running) {
    if (!ZDTutorialManager::isTutorialFinished()) {
        ZDTutorialManager::CallHideHandEvent();
    }
    ToolAudioManager::PlayEffect("SFX_RepairHammer");
    // Switched off at once, so a further tap cannot buy the same repair again.
    SetInteractionState(false);
    ShowParticles(true);
    state = BrokenActivityState::Fixing;
    displayText->SetText("");
    displayText->Owner().SetActive(false);

    const int index = SaveManager::GetPersistentVariable<int>(timerIndex, 0);
    const int last = static_cast<int>(timers.size()) - 1;
    // Each purchase moves one step along the table and then stays at its last entry. With entries
    // of 30, 60 and 120 and a saved index of 1, this repair takes 62 seconds and the index becomes
    // 2. The cheat replaces the duration, but the index still advances.
    const int seconds = IsCheatActive() ? cheatRepairSeconds : timers[std::clamp(index, 0, last)] + extraRepairSeconds;
    waitTime = DeviceNow() + TimeSpan::FromSeconds(seconds);
    SetRunningRepairs(running + 1);
    // Holds the end of the repair started last, which need not be the one that ends last;
    // FinishTimer relies on this.
    SaveManager::SetPersistentVariable(lastRepairEnd, waitTime);
    if (index < last) {
        SaveManager::SetPersistentVariable(timerIndex, index + 1);
    }
    // Must be written before VerifyBrokenData, which takes the state and the end time from the
    // record. With the old record it would put the fitting back on sale and start no countdown.
    SetActivityDataInSaveManager(state, waitTime);
    VerifyBrokenData();
    ZDGameManager::Quest()->Advance(Quest::RepairDecoration);
}

Routine BrokenActivityController::Countdown() {
    // Raised before the first wait, so that a later VerifyBrokenData finds the countdown already
    // running.
    countdownRunning = true;
    // The video is offered only after the tutorial.
    if (ZDTutorialManager::isTutorialFinished()) {
        StartRoutine(OfferVideo());
    }
    currencySprites->HideCurrencyImage();
    displayText->Owner().SetActive(true);
    co_await RealSeconds(1);
    while (true) {
        // Worked out from the clock on each pass instead of counted down, so time spent away is
        // included and FinishTimer can move the end in the middle of the wait.
        const TimeSpan remaining = waitTime - DeviceNow();
        // Held at zero, so a repair that ended while the game was closed shows "00:00" and no
        // negative time. With 75 seconds left the text is "01:15".
        const int minutes = std::max(remaining.Minutes(), 0);
        const int seconds = std::max(remaining.Seconds(), 0);
        displayText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
        // Tested after the text is written, so the player sees the zero.
        if (remaining <= TimeSpan()) {
            break;
        }
        co_await RealSeconds(1);
    }
    // A repair does not end under the player's nose while the kitchen is open.
    bool waitedForKitchen = false;
    // Until the kitchen closes the record still says Fixing, so this repair goes on counting
    // towards the limit.
    while (SaveManager::GetPersistentVariable<bool>(kitchenOpen, false)) {
        waitedForKitchen = true;
        co_await NextFrame();
    }
    if (waitedForKitchen) {
        co_await RealSeconds(afterKitchenSeconds);
    }
    FinishRepair();
    UnlockCharacter();
    // Read again here because other repairs may have started or ended during the wait; a count
    // remembered from the start would overwrite their changes.
    SetRunningRepairs(SaveManager::GetPersistentVariable<int>(runningRepairs, 0) - 1);
    co_await RealSeconds(beforeAlertSeconds);
    ZDGameManager::MainHud()->Decoration()->RunAnimation(true);
    co_await RealSeconds(beforeRemovalSeconds);
    ZDGameManager::MainHud()->InfoPopup()->HidePopup();
    // About ten seconds after the finish, the 2 and the 8 together. The object has to last that
    // long because this routine runs on it.
    Destroy(Ref<Object>(&Owner()));
}

// A routine of its own, so that its delay does not hold up the countdown's ticks.
Routine BrokenActivityController::OfferVideo() {
    co_await RealSeconds(beforeVideoSeconds);
    ad->Setup(Ref<BrokenActivityController>(this));
    ad->Owner().SetActive(true);
}

void BrokenActivityController::FinishTimer() {
    // Sets the end one second ahead and keeps the former one for the comparison below. The
    // countdown notices at its next tick and finishes in its usual way, so nothing is completed
    // here.
    const DateTime planned = std::exchange(waitTime, DeviceNow() + TimeSpan::FromSeconds(1));
    // The reminder of the last repair started must not announce this one long after it is done.
    if (SaveManager::GetPersistentVariable<DateTime>(lastRepairEnd, DateTime()) == planned) {
        SaveManager::SetPersistentVariable(lastRepairEnd, waitTime);
    }
}

void BrokenActivityController::FinishRepair() {
    CountRepair();
    Log::Info("{} - FinishRepair, RepairedDecorations: {}", Owner().Name(), RepairedDecorations());
    if (const Ref<NSceneController> scene = NSceneManager::CurrentScene()) {
        if (const Ref<NActivityController> activity = scene->GetGeneratedActivityControllerById(activityIdReference)) {
            // The activity is switched on before its decoration is set.
            activity->Owner().SetActive(true);
            if (const Ref<RestaurantDecorationController> slot =
                    activity->Owner().Get<RestaurantDecorationController>()) {
                slot->SetDecorationInSceneAfterRepair();
            }
        }
    }
    // A visible display means that the decoration view is open, so the view is sent round again to
    // include the slot just uncovered. The message reaches this fitting too, still in its Fixing
    // state, and turns its display and particles on; the lines that hide them therefore have to
    // come after it.
    if (display->IsActiveInHierarchy()) {
        ZDGameManager::TradingUI()->CallToggleActivitiesEvent(FurnitureType::All, ToggleableObject::All);
    }
    ShowParticles(false);
    display->SetActive(false);
    DisableActivity(false);
    main->SetActive(false);
    // The object lives on for some seconds, and this keeps ToogleActivities from showing its body
    // again.
    removed = true;
    ToolAudioManager::PlayEffect("SFX_RepairFinish");
}

void BrokenActivityController::UnlockCharacter() const {
    // Most kinds of fitting may bring nobody; ValidateHiring checks those that do.
    if (employee == EmployeesType::None) {
        return;
    }
    Log::Info("{} - UnlockCharacter", Owner().Name());
    ZDGameManager::Unlocks()->charactersToUnlock()->SaveCharacter(employee, true);
}

void BrokenActivityController::Validate(Problems& problems) const {
    NInteractionController::Validate(problems);
    if (productVariable.empty()) {
        // A template, which each fitting completes.
        return;
    }
    const std::optional<Guid> repair = Guid::Parse(productVariable);
    // The id is parsed first and looked up only if valid, so a malformed one is reported like one
    // the store does not know.
    if (!store || !repair || !store->GetProductByGUID(*repair)) {
        problems.Add(Origin(), "its store does not sell its repair");
    }
    // Behind a fitting whose slot starts furnished, a bought look does not mean that it was repaired.
    const bool slotStartsEmpty = furnitureType == FurnitureType::Table ||
                                 furnitureType == FurnitureType::FloorDecoration ||
                                 furnitureType == FurnitureType::WallDecoration;
    // Without the flag, VerifyNonBrokenActivity would take the look that such a slot already owns
    // as proof of repair and remove the fitting before the player could buy it.
    if (!hasInitialItem && !slotStartsEmpty) {
        problems.Add(Origin(), fmt::format("a fitting before a {} needs hasInitialItem", EnumName(furnitureType)));
    }
    if (!ad) {
        problems.Add(Origin(), "it needs its quick-repair button, ad");
    }
    // Both are read as soon as the fitting starts: the slot's record in SlotHasOption and its own
    // in VerifyBrokenData.
    if (!brokenVariable.IsSet() || !itemVariable.IsSet()) {
        problems.Add(Origin(), "it needs its own record and that of its slot");
    }
}

void BrokenActivityController::ValidateHiring(Problems& problems) {
    using Kestrune::NarrativeEngine::NSceneData;
    using Kestrune::NarrativeEngine::NSceneObject;
    for (const auto& asset : Library::Current().assets) {
        const auto* restaurant = dynamic_cast<const NSceneData*>(asset.get());
        if (!restaurant) {
            continue;
        }
        List<Ref<BrokenActivityController>> fittings;
        for (const Ref<NSceneObject>& object : restaurant->SceneObjects()) {
            // Inactive children are included, since a fitting that is switched off in the content
            // can still bring an employee.
            for (const auto& fitting : object->Owner().FindAllInChildren<BrokenActivityController>(Include::Inactive)) {
                fittings.push_back(fitting);
            }
        }
        // A scene without fittings is passed over, or it would be reported four times for bringing
        // nobody.
        if (fittings.empty()) {
            continue;
        }
        for (const EmployeesType kind :
             {EmployeesType::Waitress, EmployeesType::Manager, EmployeesType::Handyman, EmployeesType::Assistant}) {
            const auto bringing = std::ranges::count(fittings, kind, &BrokenActivityController::employee);
            // With none, no repair would unlock that employee; with two, the first repair would
            // already do so and the second would bring nobody new. Each kind is reported on its
            // own, with the number found.
            if (bringing != 1) {
                problems.Add(restaurant->Origin(),
                             fmt::format("{} fittings bring the {}, where exactly one must", bringing, EnumName(kind)));
            }
        }
    }
}

} // namespace Zandoro
