/*
 * Counts the customers served at a table, shows the count as coins and cash, and pays out when the
 * purse is full. The persistent customersServed is the source of it all: UpdatePurse derives both
 * amounts from it, so a start rebuilds the purse, a full one included. SetToCollect then closes
 * the special paths, and a tap leads to CollectPayment, which resets the count, reopens the paths
 * and credits the wallet. GetSegmentsInfo must run before UpdatePurse, which uses its two
 * quotients.
 */
#include "restaurant/tables/SpecialTableBehaviour.h"

#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "shell/TransitionObject.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsForBalloon = 2;
constexpr int flyingParticles = 10;

int Divide(int dividend, int divisor) {
    // A table set up without cash has a divider of 0; its share then comes out as 0 instead of
    // dividing by zero.
    return divisor == 0 ? 0 : dividend / divisor;
}

} // namespace

void SpecialTableBehaviour::Describe(Type<SpecialTableBehaviour>& type) {
    type.Field("maxCustomers", &SpecialTableBehaviour::maxCustomers)
        .Field("maxCoinsPayment", &SpecialTableBehaviour::maxCoinsPayment)
        .Field("maxCashPayment", &SpecialTableBehaviour::maxCashPayment)
        .Field("customersWaitTime", &SpecialTableBehaviour::customersWaitTime)
        .Field("customersEatTime", &SpecialTableBehaviour::customersEatTime)
        .Field("balloon", &SpecialTableBehaviour::balloon)
        .Field("tappyHand", &SpecialTableBehaviour::tappyHand)
        .Field("textCoins", &SpecialTableBehaviour::textCoins)
        .Field("textCash", &SpecialTableBehaviour::textCash)
        .Field("customersServed", &SpecialTableBehaviour::customersServed)
        .State("currentCoinPayment", &SpecialTableBehaviour::currentCoinPayment)
        .State("currentCashPayment", &SpecialTableBehaviour::currentCashPayment)
        .State("canCollect", &SpecialTableBehaviour::canCollect);
}

void SpecialTableBehaviour::OnCreated() {
    col = Owner().FindInChildren<Collider>(Include::Inactive);
    col->SetEnabled(true);
}

void SpecialTableBehaviour::OnActivated() {
    // Decoration mode may have changed while the table was inactive and not listening, so the
    // state is read afresh here.
    ToggleBalloonAndInteraction();
    TransitionObject::OnDecorToggled().Add(this, &SpecialTableBehaviour::ToggleBalloonAndInteraction);
}

void SpecialTableBehaviour::OnDeactivated() {
    TransitionObject::OnDecorToggled().Remove(this, &SpecialTableBehaviour::ToggleBalloonAndInteraction);
}

void SpecialTableBehaviour::OnStarted() {
    // A stored count above the limit is cut back to it: 12 with a limit of 10 starts as 10, a full
    // purse.
    if (CustomersServed() > maxCustomers) {
        customersServed.SetValue(maxCustomers);
    }
    GetSegmentsInfo();
    UpdatePurse();
}

void SpecialTableBehaviour::GetSegmentsInfo() {
    // Both divisions round down. With 10 customers, 3 notes and 55 coins, a note falls due every 3
    // customers and each customer adds 5 coins.
    cashDivider = Divide(maxCustomers, maxCashPayment);
    dividedCoinPayment = Divide(maxCoinsPayment, maxCustomers);
    Log::Info("Cash Min Payment: {}", cashDivider);
    Log::Info("Coin Min Payment: {}", dividedCoinPayment);
}

void SpecialTableBehaviour::AddPayment() {
    customersServed.SetValue(CustomersServed() + 1);
    UpdatePurse();
}

void SpecialTableBehaviour::UpdatePurse() {
    const int served = CustomersServed();
    const bool full = served >= maxCustomers;
    // A full purse takes the exact maximum, because the rounded shares can fall short: at 55 coins
    // for 10 customers, nine make 45 and the tenth brings 55, not 50. With more notes than
    // customers the divider is 0, and cash stays at 0 until the purse is full.
    currentCoinPayment = full ? maxCoinsPayment : dividedCoinPayment * served;
    // The rounded divider can promise more notes than a full purse pays.
    currentCashPayment = full ? maxCashPayment : std::min(Divide(served, cashDivider), maxCashPayment);
    textCoins->SetText(fmt::format("{}/{}", currentCoinPayment, maxCoinsPayment));
    textCash->SetText(fmt::format("{}/{}", currentCashPayment, maxCashPayment));
    if (full) {
        SetToCollect();
    }
}

void SpecialTableBehaviour::SetToCollect() {
    // Has to be set before ToggleBalloonAndInteraction, which reads it to decide whether the
    // balloon shows.
    canCollect = true;
    HideBalloon();
    ToggleBalloonAndInteraction();
    tappyHand->SetActive(true);
    ZDGameManager::CustomerManager()->PathManager()->ToggleSpecialPaths(false);
}

void SpecialTableBehaviour::OnPointerClick(const PointerEvent& /*event*/) {
    // Also stops the closing routine of an earlier tap, which would otherwise hide the new balloon
    // before its two seconds are over.
    HideBalloon();
    if (canCollect) {
        CollectPayment();
    } else {
        closeBalloon = StartRoutine(ShowBalloonOnTap());
    }
}

void SpecialTableBehaviour::CollectPayment() {
    // Reset before UpdatePurse, which would otherwise find the purse still full and call
    // SetToCollect again. The wallet gets the maxima, since the current amounts have been worked
    // out anew by then.
    customersServed.SetValue(0);
    canCollect = false;
    tappyHand->SetActive(false);
    ZDGameManager::CustomerManager()->PathManager()->ToggleSpecialPaths(true);
    UpdatePurse();
    CurrencyController& wallet = *ZDGameManager::MainHud()->Currency();
    wallet.AddCurrency(CurrencyType::Cash, maxCashPayment, flyingParticles, Owner().Position(), false, "Foreground");
    wallet.AddCurrency(CurrencyType::Coins, maxCoinsPayment, flyingParticles, Owner().Position(), false, "Foreground");
}

Routine SpecialTableBehaviour::ShowBalloonOnTap() {
    balloon->SetActive(true);
    co_await Seconds(secondsForBalloon);
    balloon->SetActive(false);
}

void SpecialTableBehaviour::HideBalloon() {
    closeBalloon.Stop();
    balloon->SetActive(false);
}

void SpecialTableBehaviour::ToggleBalloonAndInteraction() {
    const bool decorating = ZDGameManager::IsDecorationModeOn();
    col->SetEnabled(!decorating);
    // Outside decoration mode only a purse ready to collect brings the balloon back; one opened by
    // a tap is hidden here.
    balloon->SetActive(canCollect && !decorating);
}

} // namespace Zandoro
