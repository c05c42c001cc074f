/*
 * Spawns customers from the pool or from the newly unlocked ones, and keeps the counts that tell
 * when a wave is over. SpawnCustomerWave opens a wave, seated customers report through
 * WaitingForFood, and the return to the restaurant triggers Eating, which feeds them and starts
 * LeaveRestaurant. A kitchen customer is in customerControllers from its order until it leaves or
 * a tap takes the order, while totalCustomersInScene also covers those in line or walking.
 * ResetSittingCustomers cuts all this short and clears both lists.
 */
#include "restaurant/customers/CustomerManager.h"

#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/kitchen/OrdersManager.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/WaveEndBFD.h"
#include "restaurant/session/AdUnlocks.h"
#include "services/ads/AdButton.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

#include <algorithm>

namespace Zandoro {

using namespace Engine;

namespace {

// Matters only when the tutorial was unfinished at the start: the fourth customer after it ends
// triggers the first roll, and from then on each wave rolls at its beginning.
constexpr int customersBeforeFirstAdCustomer = 4;
constexpr float secondsBetweenLeavers = 1;

void RollForAdCustomer() {
    ZDGameManager::Unlocks()->Ads()->SetPossibleCustomerAppearance();
}

} // namespace

void CustomerManager::Describe(Type<CustomerManager>& type) {
    type.Field("waitBetweenCustomers", &CustomerManager::waitBetweenCustomers)
        .Field("hasCompletedWave", &CustomerManager::hasCompletedWave)
        .Field("newClientAppeared", &CustomerManager::newClientAppeared)
        .Field("pathManager", &CustomerManager::pathManager)
        .Field("queueManager", &CustomerManager::queueManager)
        .State("isWave", &CustomerManager::isWave)
        .State("isStoryWave", &CustomerManager::isStoryWave)
        .State("customersWaiting", &CustomerManager::customersWaiting)
        .State("kitchenWaveCustomers", &CustomerManager::kitchenWaveCustomers)
        .State("customersSetToAppear", &CustomerManager::customersSetToAppear)
        .State("customerControllers", &CustomerManager::customerControllers)
        .State("totalCustomersInScene", &CustomerManager::totalCustomersInScene)
        .Method("StartWave", &CustomerManager::StartWave);
}

void CustomerManager::OnCreated() {
    ZDGameManager::OnBackToRestaurant().Add(this, &CustomerManager::Eating);
}

void CustomerManager::OnStarted() {
    firstIngredientAppeared = ZDTutorialManager::isTutorialFinished();
    isFirstWaveAfterTut = !firstIngredientAppeared;
}

bool CustomerManager::SpawnCustomer() {
    if (queueManager->currentCustomersWaiting.Count() >= queueManager->MaxCustomersInLine() || !BringCustomer()) {
        return false;
    }
    if (ZDTutorialManager::isTutorialFinished() && !firstIngredientAppeared) {
        ++customersAppeared;
        SetIngredientFirstAppearance();
    }
    return true;
}

bool CustomerManager::BringCustomer() {
    mostRecentSpawnPos = RestaurantManager::Current()->GetRandomSpawn()->Position();
    std::erase_if(customersSetToAppear, [](const Ref<CustomerController>& customer) { return !customer; });
    // A newcomer is brought only if one is waiting and this wave has had none. Otherwise the pool
    // chooses, with AlikeInScene telling it how many of a candidate's kind are present.
    if (customersSetToAppear.empty() || NewClientAppeared()) {
        return bool(
            GOPooler::Instance()->SpawnFromPool(CustomerController::basicCustomers, mostRecentSpawnPos, {},
                                                [this](const Object& candidate) { return AlikeInScene(candidate); }));
    }
    // Set before OnObjectSpawned, which copies it into the newcomer's setToDestroy.
    SetNewClientAppeared(true);
    const Ref<CustomerController> newcomer = customersSetToAppear.front();
    newcomer->Owner().SetActive(true);
    newcomer->Owner().SetPosition(mostRecentSpawnPos);
    newcomer->OnObjectSpawned();
    return true;
}

int CustomerManager::AlikeInScene(const Object& candidate) const {
    // The pool copies its customers at random, so it holds several of a kind; each kind is one character with a
    // name, whom the player must not meet twice at once while someone else is waiting in the pool.
    const Ref<NActivityController> activity = candidate.Get<NActivityController>();
    if (!activity || !activity->Data()) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(totalCustomersInScene, [&](const Ref<CustomerController>& customer) {
        if (!customer || !customer->Owner().IsActive()) {
            return false;
        }
        const Ref<NActivityController> other = customer->Owner().Get<NActivityController>();
        return other && other->Data() == activity->Data();
    }));
}

void CustomerManager::SetIngredientFirstAppearance() {
    if (customersAppeared >= customersBeforeFirstAdCustomer) {
        RollForAdCustomer();
        customersAppeared = 0;
        firstIngredientAppeared = true;
    }
}

Routine CustomerManager::SpawnCustomerWave() {
    // Returns before any state changes when no seat is free, so that no empty wave is opened.
    if (pathManager->GetAvailablePathsCount() == 0) {
        co_return;
    }
    ZDGameManager::MainHud()->AdButton()->Owner().SetActive(false);
    isWave = true;
    SetHasCompletedWave(false);
    if (firstIngredientAppeared) {
        RollForAdCustomer();
    }
    // A customer who finds a seat reserves it on spawning, which lowers the count. With three free
    // clean seats, an empty line and the default wait, customers would come at about 0, 0.42 and
    // 0.84 seconds. A failed spawn is tried again after the same wait.
    while (pathManager->GetAvailablePathsCount() > 0) {
        if (SpawnCustomer()) {
            ZDGameManager::IdleManager()->AddToWaveCustomers();
            ++kitchenWaveCustomers;
        }
        co_await Seconds(waitBetweenCustomers);
    }
}

void CustomerManager::FinishWave() {
    kitchenWaveCustomers = 0;
    ZDGameManager::IdleManager()->ResetIdleCustomers();
    isWave = false;
    SetHasCompletedWave(true);
    SetNewClientAppeared(false);
}

// Entries whose customer is gone are skipped, and an empty room counts as spent while a wave is
// open.
bool CustomerManager::IsWaveSpent() const {
    return isWave && std::ranges::none_of(totalCustomersInScene,
                                          [](const auto& customer) { return customer && customer->KeepsWaveOpen(); });
}

void CustomerManager::ReleaseStory() {
    if (isStoryWave && ZDTutorialManager::isTutorialFinished()) {
        isStoryWave = false;
        ZDGameManager::Unlocks()->Stories()->UnlockRandomCharacterStory();
    }
}

void CustomerManager::WaitingForFood() {
    ++customersWaiting;
    OnCustomerWaiting.Raise();
}

void CustomerManager::RemoveWaitingCustomer() {
    --customersWaiting;
    if (isWave) {
        --kitchenWaveCustomers;
    }
    if (customersWaiting <= 0) {
        OnNoCustomersLeft.Raise();
    }
}

void CustomerManager::Eating() {
    // Works on a copy filtered by state, since those already fed stay listed until they leave.
    // With five listed and two still eating, three are fed and customersWaiting drops by three.
    Customers eaters = customerControllers.Snapshot();
    // The last round's guests may not all have left yet.
    std::erase_if(eaters, [](const auto& customer) { return customer->State() != CustomerState::Sitting; });
    for (const Ref<CustomerController>& customer : eaters) {
        customer->SetMainState(CustomerState::Eating);
    }
    customersWaiting -= eaters.Count();
    ZDGameManager::OrdersManager()->currentOrders.clear();
    if (isWave) {
        kitchenWaveCustomers -= eaters.Count();
        // The feeding above must come first, because KeepsWaveOpen turns false for these customers
        // only once they are Eating. The second test ends a wave whose count is still above zero
        // although nobody has a meal to come.
        if (kitchenWaveCustomers <= 0 || IsWaveSpent()) {
            FinishWave();
        }
    }
    ToolAudioManager::PlayEffect("SFX_FoodPuff");
    ZDGameManager::BFDs()->WaveEndBfd()->SetBFD();
    StartRoutine(LeaveRestaurant(secondsBetweenLeavers, std::move(eaters)));
}

// Takes the list by value, because the routine outlives the call that started it. Three guests
// normally leave after about 1, 2 and 3 seconds; during the tutorial they share one wait and then
// go a frame apart.
Routine CustomerManager::LeaveRestaurant(float waitSeconds, Customers customersToClear) {
    // The tutorial's guests leave together, so that its next step finds all the money on the table.
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        co_await Seconds(waitSeconds);
    }
    for (const Ref<CustomerController>& customer : customersToClear) {
        co_await (ZDTutorialManager::IsFinishedOrIdle() ? Seconds(waitSeconds) : NextFrame());
        // Remove fails for someone no longer listed, who must not be sent out again.
        if (customerControllers.Remove(customer)) {
            customer->SetMainState(CustomerState::Exit);
        }
    }
    if (ZDTutorialManager::isTutorialFinished()) {
        isFirstWaveAfterTut = false;
    }
}

void CustomerManager::ResetSittingCustomers() {
    // Stopped first, so that neither the wave nor the leaving routine acts on a room that is being
    // emptied.
    StopAllRoutines();
    // The list is swapped out before the loop, as ResetCustomer removes each customer from
    // totalCustomersInScene and would disturb the iteration.
    for (const Ref<CustomerController>& customer : std::exchange(totalCustomersInScene, {})) {
        if (customer) {
            customer->IdleBehaviour()->ResetBalloon();
            customer->ResetAfterFocusing();
        }
    }
    customersWaiting = 0;
    customerControllers.clear();
    queueManager->currentCustomersWaiting.clear();
    ZDGameManager::OrdersManager()->currentOrders.clear();
    ZDGameManager::IdleManager()->ResetAfterFocusing();
    if (isWave) {
        // FinishWave records the wave as completed, so the earlier value is put back afterwards.
        const bool hadCompletedWave = HasCompletedWave();
        FinishWave();
        SetHasCompletedWave(hadCompletedWave);
    }
    OnNoCustomersLeft.Raise();
}

} // namespace Zandoro
