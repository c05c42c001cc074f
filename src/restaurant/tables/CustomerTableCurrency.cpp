/*
 * Holds up to two seats' payments, shows them as stacks and pays them into the player's currency.
 * AddPayment fills a slot, and PickMoney empties both, pays them and frees their seats.
 * DropPayment clears a slot without paying. Once no payment is left, LeaveTable tells the table
 * and sends the object back to its pool, so the slots and the table reference must be empty by
 * then for the next use.
 */
#include "restaurant/tables/CustomerTableCurrency.h"

#include "economy/CurrencyController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/session/Promote.h"
#include "restaurant/session/PromoteReminder.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ZDTutorialManager.h"
#include "tutorial/steps/GrabCoinsTutorialBlock.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBeforePickup = 5;
constexpr float secondsBeforePickupInTutorial = 0.5F;

} // namespace

void CustomerTableCurrency::Describe(Type<CustomerTableCurrency>& type) {
    type.Base<CollectCurrency>()
        .Field("minCoinsGiven", &CustomerTableCurrency::minCoinsGiven)
        .Field("maxCoinsGiven", &CustomerTableCurrency::maxCoinsGiven)
        .Field("minCashGiven", &CustomerTableCurrency::minCashGiven)
        .Field("maxCashGiven", &CustomerTableCurrency::maxCashGiven)
        .Field("coinA", &CustomerTableCurrency::coinA)
        .Field("coinB", &CustomerTableCurrency::coinB)
        .Field("coin", &CustomerTableCurrency::coin)
        .Field("cash", &CustomerTableCurrency::cash)
        .State("paymentA", &CustomerTableCurrency::PaymentA)
        .State("paymentB", &CustomerTableCurrency::PaymentB);
}

void CustomerTableCurrency::OnObjectSpawned() {
    // While a tutorial runs, this method is also hooked to TutorialCoins, so that event can start
    // the pickup wait again. LeaveTable takes the hook off.
    if (!ZDTutorialManager::IsFinishedOrIdle()) {
        ZDTutorialManager::TutorialCoins().AddOnce(this, &CustomerTableCurrency::OnObjectSpawned);
    }
    SetAutomaticPickup();
}

void CustomerTableCurrency::SetAutomaticPickup() {
    if (Owner().IsActiveInHierarchy()) {
        // Once the tutorial is finished the money lies for 5 seconds; before that it goes after
        // 0.5, so that the lesson is not held up.
        const bool relaxed = ZDTutorialManager::isTutorialFinished();
        StartRoutine(WaitToClearMoney(relaxed ? secondsBeforePickup : secondsBeforePickupInTutorial));
    }
}

void CustomerTableCurrency::AddPayment(const Seat& path, CurrencyType currency, int amount) {
    // The first free slot is taken: slot 0 if it has no seat, otherwise slot 1. After a drop from
    // slot 0 the next payment goes there again, even if slot 1 is full. A caller must not add a
    // third payment while both are held.
    payments[payments[0].path ? 1 : 0] = {path, currency, amount};
    ShowStacks();
}

void CustomerTableCurrency::DropPayment(const Seat& path) {
    for (Payment& payment : payments) {
        if (payment.path == path) {
            payment = {};
        }
    }
    ShowStacks();
    // The other seat's stack keeps the object on the table; only when both slots are empty does it
    // leave.
    if (std::ranges::none_of(payments, [](const Payment& payment) { return bool(payment.path); })) {
        LeaveTable();
    }
}

void CustomerTableCurrency::ShowStacks() const {
    const auto show = [this](Object& stack, const Payment& payment) {
        // An empty slot has the default currency, Coins, and so gets the coin sprite, but the next
        // line hides that stack.
        stack.Get<SpriteRenderer>()->SetSprite(payment.currency == CurrencyType::Cash ? cash : coin);
        stack.SetActive(bool(payment.path));
    };
    show(*coinA, payments[0]);
    show(*coinB, payments[1]);
}

void CustomerTableCurrency::PickMoney() {
    // Both slots are emptied before anything is paid, so a call that comes in meanwhile finds no
    // money to pay twice.
    const auto [paymentA, paymentB] = std::exchange(payments, {});
    // Counts the stacks really paid, from 0 to 2. With one seat's coins and an empty second slot
    // it is 1, and the coins lesson below registers one stack.
    const int paid = int(AddCurrencyAndClearPath(paymentB)) + int(AddCurrencyAndClearPath(paymentA));
    LeaveTable();
    if (ZDTutorialManager::IsFinishedOrIdle()) {
        ZDGameManager::MainHud()->ShowAdButton();
        ZDGameManager::MainHud()->Promote()->Reminder()->canShow = true;
    } else if (const auto step = ZDTutorialManager::GrabCoins()) {
        step->OnAutocollectAvailable.Remove(this, &CustomerTableCurrency::SetAutomaticPickup);
        // The coins lesson goes on once the first guests' stacks are in the purse; money picked up before the
        // lesson has begun, or after it, counts for nothing.
        if (TutorialManager::Triggered(TutorialKeys::GrabCoins) &&
            !TutorialManager::Finished(TutorialKeys::GrabCoins)) {
            for (int stack = 0; stack < paid; ++stack) {
                step->RegisterPickedCoins();
            }
        }
    }
}

bool CustomerTableCurrency::AddCurrencyAndClearPath(const Payment& payment) const {
    // A seat that is already available is no longer waiting for its money, so its stack pays
    // nothing. Setting the flag below makes a second payment for the same seat fail this test.
    if (!payment.path || payment.path->available) {
        return false;
    }
    ZDGameManager::MainHud()->Currency()->AddCurrency(payment.currency, payment.amount, payment.amount,
                                                      Owner().Position(), false, "Foreground");
    payment.path->available = true;
    return true;
}

void CustomerTableCurrency::LeaveTable() {
    // The object lives on in the pool, where a tutorial event must not start its pickup wait.
    ZDTutorialManager::TutorialCoins().Remove(this, &CustomerTableCurrency::OnObjectSpawned);
    // The table is gone if its restaurant was unloaded meanwhile.
    if (const auto table = std::exchange(tableBehaviourAfterLeaving, {})) {
        table->SetEffectAfterPaymentCollected();
    }
    GOPooler::Instance()->ReturnToPool(poolName, Owner());
}

} // namespace Zandoro
