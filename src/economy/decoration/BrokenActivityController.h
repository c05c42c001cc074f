#pragma once

#include "economy/decoration/BrokenItem.h"
#include "economy/decoration/FurnitureType.h"
#include "engine/core/DateTime.h"
#include "framework/save/PersistentVariable.h"
#include "narrative/NInteractionController.h"
#include "restaurant/staff/EmployeesType.h"

namespace Engine {
class Label;
class Routine;
} // namespace Engine

namespace Kestrune::Inventory {
class NStoreObject;
class ProductObject;
} // namespace Kestrune::Inventory

namespace Zandoro {

class AdRepair;
class CurrencySprites;

/// A broken fitting, such as a wrecked table, that stands in front of a decoration slot and hides it. In decoration
/// mode it shows the price of its repair; once paid, the repair takes a while (longer with every repair ever started),
/// and then the slot behind comes out furnished, and perhaps somebody comes about a job.
class BrokenActivityController final : public Kestrune::NarrativeEngine::NInteractionController {
public:
    /// No more repairs than this run at once.
    static constexpr int repairLimit = 3;

    static void Describe(Engine::Type<BrokenActivityController>& type);

    /// How many repairs were ever finished.
    static int RepairedDecorations();
    static void SetRepairedDecorations(int value);
    /// One more finished repair.
    static void CountRepair();
    /// How many repairs run now.
    static int RunningRepairs();
    /// Repairs last a few seconds, for the developers.
    static bool IsCheatActive();
    static void SetCheatActive(bool on);
    /// The content rule that the hiring queue leans on: a restaurant with fittings has, for each of the waitress, the
    /// manager, the handyman and the assistant, exactly one fitting that brings them.
    static void ValidateHiring(Engine::Problems& problems);

    BrokenActivityState State() const { return state; }
    /// The price of the repair; empty when its store does not sell it.
    const Engine::Ref<Kestrune::Inventory::ProductObject>& Product() const { return product; }

    void VerifyNonBrokenActivity();
    void VerifyBrokenData();
    void DisableActivity(bool destroy);
    void SetActivityDataInSaveManager(BrokenActivityState newState, Engine::DateTime endTime);
    void Purchase(int running);
    void CantPurchase() const;
    /// Ends the repair within a second, after the quick-repair video.
    void FinishTimer();
    void FinishRepair();
    void UnlockCharacter() const;
    void ToogleActivities(FurnitureType furniture, ToggleableObject toggled);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool SlotHasOption() const;
    void ShowPrice() const;
    void ShowParticles(bool shown) const;
    Engine::Routine Countdown();
    /// Offers the quick-repair video a second after the repair starts.
    Engine::Routine OfferVideo();

    bool enabledInTutorial = false;
    bool hasInitialItem = false;
    std::string productVariable;
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
    Engine::Ref<Engine::Object> main;
    Engine::Ref<Engine::Object> particles;
    Engine::Ref<Engine::Object> display;
    Engine::Ref<Engine::Label> displayText;
    Engine::Ref<Engine::Object> hammer;
    Engine::Ref<AdRepair> ad;
    Engine::Ref<CurrencySprites> currencySprites;
    int activityIdReference = 0;
    PersistentVariable<std::string> itemVariable;
    PersistentVariable<std::string> brokenVariable;
    EmployeesType employee = EmployeesType::None;
    FurnitureType furnitureType = FurnitureType::Table;
    Engine::List<int> timers{3, 30, 60, 120, 180, 300, 600, 1200};

    Engine::Ref<Kestrune::Inventory::ProductObject> product;
    BrokenActivityState state = BrokenActivityState::Display;
    Engine::DateTime waitTime;
    bool removed = false;
    bool countdownRunning = false;
};

} // namespace Zandoro
