/*
 * Chooses at most one visitor per call and invites it by setting its flag and raising OnCanAppear.
 * The list of candidates is rebuilt each time, because what a visitor can still give changes.
 * Apart from that, a routine started with the component checks every second whether a day has
 * passed and then raises OnResetCustomers.
 */
#include "restaurant/session/AdUnlocks.h"

#include "economy/unlocks/CharactersToUnlock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/NTimeManager.h"
#include "restaurant/session/AdCustomerController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int percent = 100;

} // namespace

void AdUnlocks::Describe(Type<AdUnlocks>& type) {
    type.Field("probabilityToAppear", &AdUnlocks::probabilityToAppear)
        .Field("customerResetTime", &AdUnlocks::customerResetTime)
        .Field("hoursUntilReset", &AdUnlocks::hoursUntilReset)
        .Field("canUnlockIngredient", &AdUnlocks::canUnlockIngredient)
        .Method("SetPossibleCustomerAppearance", &AdUnlocks::SetPossibleCustomerAppearance);
}

bool AdUnlocks::ResetTimeHasPassed(DateTime time) {
    return time <= NTimeManager::CurrentTime();
}

bool AdUnlocks::IsAnyVisitorWaiting() {
    // Looks through the scene and not through adCustomers, which leaves out visitors with nothing
    // left to give.
    return std::ranges::any_of(Scenes::FindAll<AdCustomerController>(),
                               [](const auto& customer) { return customer->Appeared(); });
}

void AdUnlocks::SetPossibleCustomerAppearance() {
    AddAdCustomers();
    if (adCustomers.empty() || !ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    if (!canUnlockIngredient.Value()) {
        ShowCharacterIfPossible();
        return;
    }
    // The first visitor with an ingredient is invited without a draw. If none is listed, nobody
    // comes, even when others have something to offer.
    for (const Ref<AdCustomerController>& customer : adCustomers) {
        if (customer->UnlockableType() == BfdType::Ingredient) {
            Invite(*customer);
            return;
        }
    }
}

void AdUnlocks::AddAdCustomers() {
    adCustomers = Scenes::FindAll<AdCustomerController>();
    std::erase_if(adCustomers, [](const auto& customer) { return !customer->CharacterHasUnlockables(); });
}

void AdUnlocks::ShowCharacterIfPossible() {
    if (adCustomers.empty() ||
        std::ranges::any_of(adCustomers, [](const auto& customer) { return customer->Appeared(); })) {
        return;
    }
    const Ref<AdCustomerController> chosen = Random::Pick(adCustomers);
    if (Random::Range(0, percent) <= probabilityToAppear) {
        Invite(*chosen);
    }
}

void AdUnlocks::Invite(AdCustomerController& customer) const {
    // One who is already waiting would be sent back to the door.
    if (!customer.Appeared() && !CharactersToUnlock::IsNewEmployeeInScene()) {
        // The flag has to be set before the event, since the visitors read it in their handlers.
        customer.canAppear = true;
        OnCanAppear.Raise();
    }
}

void AdUnlocks::SetCharacterResetTime() {
    // Only the day is kept, so the next reset falls due at midnight: a stamp made on Monday at
    // 15:20 runs out as Tuesday begins.
    customerResetTime.SetValue(NTimeManager::CurrentTime().Date());
}

Routine AdUnlocks::SetCharacterTimer() {
    while (true) {
        // Checked before the first wait, so a reset that fell due while the game was closed comes
        // at once. The new stamp is today's, so several missed days bring a single reset.
        if (ResetTimeHasPassed(customerResetTime.Value().AddDays(1))) {
            SetCharacterResetTime();
            ResetCharacterAppearance();
        }
        co_await Seconds(1);
    }
}

} // namespace Zandoro
