/*
 * Plays the cooking station one step a turn. Cook opens it through the chef, and once it is on,
 * finishes a dish under way, serves a finished one, or adds the next ingredient to the plate. The
 * plan is not stored: each turn compares the plate with the recipes of the open orders, so orders
 * may come and go between turns.
 */
#include "engine/scene/Scenes.h"
#include "play/Session.h"
#include "play/Target.h"
#include "play/habits/Habits.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/FinishOrder.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "restaurant/kitchen/GameIngredient.h"
#include "restaurant/kitchen/OrderBalloon.h"
#include "restaurant/kitchen/RecipeValidation.h"
#include "restaurant/kitchen/TapsToFinish.h"
#include "restaurant/kitchen/VerifyOrder.h"

namespace Play::Habits {

using namespace Engine;
using namespace Zandoro;

namespace {

/// Fewer are quicker served at their tables.
constexpr int customersWorthCooking = 2;
// KitchenIsWanted looks for this target and Cook taps it, so both must mean the same chef.
constexpr std::string_view chefWhoCanCook = "@ChefController[canCook=true]";

using Balloons = List<Ref<VerifyOrder>>;

Balloons OpenOrders() {
    Balloons open = Scenes::FindAll<VerifyOrder>();
    std::erase_if(open, [](const auto& order) { return !order->Balloon()->isActive; });
    return open;
}

bool Chop(Finger& finger, const Ref<TapsToFinish>& spot) {
    // The spot is tested again after the tap, because the tap may finish the dish and the object
    // may be gone. The loop also ends when the spot is out of reach.
    while (spot && !spot->OrderDone() && finger.Tap(spot->Owner()) && spot && spot->IsFinishing()) {
        finger.session.Wait(finger.pace.secondsBetweenChops);
    }
    return true;
}

/// Without the taster, what went wrong can only be served.
bool ThrowAway(Finger& finger, const Balloons& open) {
    // Uses the first open order if no bin can be tapped, so `open` must not be empty; Cook sees to
    // that.
    return finger.Tap("@TrashCan") || finger.Tap(open.front()->Owner());
}

bool Serve(Finger& finger, const Balloons& open, const Ref<Recipe>& dish) {
    // When several orders want the same dish, the first in the list gets it.
    const auto wanted =
        std::ranges::find_if(open, [&](const auto& order) { return order->Balloon()->BalloonRecipe() == dish; });
    return wanted == open.end() ? ThrowAway(finger, open) : finger.Tap((*wanted)->Owner());
}

bool Add(Finger& finger, const Ingredient& ingredient) {
    // Goes on to another bin with the same ingredient when one is not ready or out of reach.
    return std::ranges::any_of(Scenes::FindAll<GameIngredient>(), [&](const auto& bin) {
        return bin->Contents() == ingredient && bin->IsReady() && finger.Tap(bin->Owner());
    });
}

bool Stack(Finger& finger, const Balloons& open) {
    const List<Ingredient> plate = Scenes::Find<RecipeValidation>()->currentOrder;
    bool leadsToAnOrder = false;
    for (const Ref<VerifyOrder>& order : open) {
        const List<Ingredient>& needed = order->Balloon()->BalloonRecipe()->Ingredients();
        // A full match is handled before the prefix test, so below a matching plate is shorter
        // than the recipe and the index `plate.Count()` stays in range.
        if (plate == needed) {
            return Chop(finger, Scenes::Find<TapsToFinish>());
        }
        // The plate must be the beginning of the recipe, in order. With A, B on the plate and A,
        // B, C needed, the next is needed[2], C; a plate of B alone does not fit. An empty plate
        // fits every recipe that has ingredients.
        if (std::ranges::mismatch(plate, needed).in1 == plate.end()) {
            leadsToAnOrder = true;
            if (Add(finger, needed[plate.Count()])) {
                return true;
            }
        }
    }
    // The plate is still good and only the next ingredient cannot be had now, so it waits for a
    // later turn and throws nothing away.
    if (leadsToAnOrder) {
        return false;
    }
    // Sides alone cannot be thrown away.
    const bool onlySides =
        std::ranges::all_of(plate, [](const auto& each) { return each.type == IngredientType::Side; });
    return onlySides ? Add(finger, open.front()->Balloon()->BalloonRecipe()->Ingredients().front())
                     : ThrowAway(finger, open);
}

} // namespace

bool KitchenIsWanted() {
    const Ref<CustomerManager> customers = ZDGameManager::CustomerManager();
    // One waiting customer is not enough, two are. The chef has only to match here; whether a tap
    // reaches them is decided in Cook.
    return customers && customers->CustomersWaiting() >= customersWorthCooking &&
           !Target(chefWhoCanCook).Matches().empty();
}

bool Cook(Finger& finger) {
    if (!ZDGameManager::IsCookingStationOn()) {
        return KitchenIsWanted() && finger.Tap(chefWhoCanCook);
    }
    const Ref<TapsToFinish> spot = Scenes::Find<TapsToFinish>();
    // A dish being finished comes before the test of the counter, so that a busy counter does not
    // hold up the taps it needs.
    if (spot->IsFinishing() && !spot->OrderDone()) {
        return Chop(finger, spot);
    }
    const Ref<FinishOrder> counter = Scenes::Find<FinishOrder>();
    const Balloons open = OpenOrders();
    // Serve and Stack may both use the first open order, so an empty list must stop here.
    if (counter->IsBusy() || open.empty()) {
        return false;
    }
    // A finished dish is served before anything is stacked for the next order.
    return counter->Dish() ? Serve(finger, open, counter->Dish()->FinishedRecipe()) : Stack(finger, open);
}

} // namespace Play::Habits
