#include "restaurant/RestaurantManager.h"

#include <fmt/core.h>

#include "dialogue/OrvikFlowchart.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/kitchen/KitchenManager.h"
#include "restaurant/kitchen/OrdersInKitchen.h"
#include "restaurant/tables/ScrapsManager.h"
#include "shell/startup/ZDSplashScreenController.h"

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Ref<RestaurantManager>> current;
RunLocal<Event<>> restaurantReady;
RunLocal<Event<>> restaurantExit;

} // namespace

void RestaurantManager::Describe(Type<RestaurantManager>& type) {
    type.Base<NSceneObject>()
        .Field("spawns", &RestaurantManager::spawns)
        .Field("spawnsInDoorway", &RestaurantManager::spawnsInDoorway)
        .Field("entryPoint", &RestaurantManager::entryPoint)
        .Field("waitPoint", &RestaurantManager::waitPoint)
        .Field("scrapPoints", &RestaurantManager::scrapPoints)
        .Field("employeesPoints", &RestaurantManager::employeesPoints)
        .Field("employeesRestPoints", &RestaurantManager::employeesRestPoints)
        .Field("employeesSitPoints", &RestaurantManager::employeesSitPoints)
        .Field("handleA1", &RestaurantManager::handleA1)
        .Field("handleA2", &RestaurantManager::handleA2)
        .Field("pointA", &RestaurantManager::pointA)
        .Field("handleB1", &RestaurantManager::handleB1)
        .Field("handleB2", &RestaurantManager::handleB2)
        .Field("pointB", &RestaurantManager::pointB)
        .Field("kitchenPath", &RestaurantManager::kitchenPath)
        .State("kitchen", &RestaurantManager::kitchen);
}

Ref<RestaurantManager> RestaurantManager::Current() {
    return Scenes::FindCached(*current);
}

Event<>& RestaurantManager::OnRestaurantReady() {
    return *restaurantReady;
}

Event<>& RestaurantManager::OnRestaurantExit() {
    return *restaurantExit;
}

void RestaurantManager::OnCreated() {
    NSceneObject::OnCreated();
    availableEmployeePos = employeesPoints;
    ZDGameManager::OnGoToKitchen().Add(this, &RestaurantManager::EnableKitchen);
}

void RestaurantManager::OnStarted() {
    NSceneObject::OnStarted();
    SetScrapPoints();
    restaurantFlowcharts = Scenes::FindAll<Kestrune::Storyflow::OrvikFlowchart>();
    // Loaded now, while the splash is up or the room is new, so that the chef's tap builds nothing; and its art is
    // painted long before the tap: its backdrop too, which is too large to be painted ahead by itself.
    if (const Ref<Object> kitchenTemplate = Assets::Load<Object>(kitchenPath)) {
        StartRoutine(PaintKitchenAhead(kitchenTemplate));
    }
    restaurantReady->Raise();
}

// Once the splash has gone: the kitchen's backdrop goes on the card as soon as it is painted, and so is never held
// there beside the splash's, which the restaurant's first frames still show. Read from the cache of painted art, the
// kitchen's art is ready within a few frames of that; painted, well within a second.
Routine RestaurantManager::PaintKitchenAhead(Ref<Object> kitchenTemplate) {
    co_await Until([] { return !Scenes::Find<ZDSplashScreenController>(Include::Inactive); });
    if (!kitchenTemplate) {
        co_return;
    }
    for (const Ref<SpriteRenderer>& renderer : kitchenTemplate->FindAllInChildren<SpriteRenderer>(Include::Inactive)) {
        if (renderer->Sprite()) {
            renderer->Sprite()->PaintAhead();
        }
    }
}

void RestaurantManager::OnDeactivated() {
    NSceneObject::OnDeactivated();
    restaurantExit->Raise();
}

const RestaurantManager::Point& RestaurantManager::GetRandomSpawn() const {
    return Random::Pick(spawns);
}

Vec2 RestaurantManager::SetEmployeeAtRndPos(Object& employee) {
    if (availableEmployeePos.empty()) {
        return employee.Position();
    }
    const Vec2 place = availableEmployeePos.Take(Random::Range(0, availableEmployeePos.Count()))->Position();
    employee.SetPosition(place);
    employee.SetDepth(0);
    return place;
}

bool RestaurantManager::IsAnyRestaurantFlowchartActive() const {
    return std::ranges::any_of(restaurantFlowcharts,
                               [](const auto& flowchart) { return flowchart && flowchart->HasExecutingBlocks(); });
}

void RestaurantManager::SetScrapPoints() const {
    List<Vec2> places;
    for (const Point& point : scrapPoints) {
        places.push_back(point->Position());
    }
    ZDGameManager::IdleManager()->Scraps()->SetSpots(places);
}

void RestaurantManager::EnableKitchen() {
    kitchen = Instantiate(Assets::Load<Object>(kitchenPath));
    kitchenAnim = kitchen->Get<Animator>();
    ZDGameManager::Instance()->GetCurrentKitchen(kitchen);
    OrdersInKitchen::OnOrdersDone().AddOnce(this, &RestaurantManager::ExitKitchen);
}

void RestaurantManager::ExitKitchen() {
    kitchenAnim->SetTrigger("Exit");
    OrdersInKitchen::OnOrdersDone().Remove(this, &RestaurantManager::ExitKitchen);
}

void RestaurantManager::Validate(Problems& problems) const {
    if (spawns.empty() || !entryPoint || !waitPoint) {
        problems.Add(Origin(), "a restaurant needs a spawn, an entry point and a wait point");
    }
    if (!kitchenPath.empty() && !Assets::Load<KitchenManager>(kitchenPath)) {
        problems.Add(Origin(), fmt::format("there is no kitchen \"{}\"", kitchenPath));
    }
}

} // namespace Zandoro
