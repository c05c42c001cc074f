#pragma once

#include "engine/scene/Routine.h"
#include "narrative/NSceneObject.h"

namespace Engine {
class Animator;
}

namespace Kestrune::Storyflow {
class OrvikFlowchart;
}

namespace Zandoro {

/// The lie of one restaurant's floor: where people come in, wait, stand and rest, and where scraps fall. It also puts
/// up the kitchen when the player goes to cook.
class RestaurantManager final : public Kestrune::NarrativeEngine::NSceneObject {
public:
    using Point = Engine::Ref<Engine::Object>;
    using Points = Engine::List<Point>;

    static void Describe(Engine::Type<RestaurantManager>& type);
    /// That of the restaurant on stage; empty when there is none.
    static Engine::Ref<RestaurantManager> Current();
    static Engine::Event<>& OnRestaurantReady();
    static Engine::Event<>& OnRestaurantExit();

    const Point& EntryPoint() const { return entryPoint; }
    const Point& WaitPoint() const { return waitPoint; }
    const Point& GetRandomSpawn() const;
    /// The spawns lie in a doorway that the player sees, not in a street off the side of the screen.
    bool SpawnsInDoorway() const { return spawnsInDoorway; }

    // The two curves of the coin dropper's round.
    const Point& HandleA1() const { return handleA1; }
    const Point& HandleA2() const { return handleA2; }
    const Point& PointA() const { return pointA; }
    const Point& HandleB1() const { return handleB1; }
    const Point& HandleB2() const { return handleB2; }
    const Point& PointB() const { return pointB; }

    const Points& EmployeesRestPoints() const { return employeesRestPoints; }
    const Points& EmployeesSitPoints() const { return employeesSitPoints; }
    /// Moves the employee to a standing place that nobody else will get, and tells where that is. With none left, the
    /// employee stays where it is.
    Engine::Vec2 SetEmployeeAtRndPos(Engine::Object& employee);

    bool IsAnyRestaurantFlowchartActive() const;

    void Validate(Engine::Problems& problems) const override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    void SetScrapPoints() const;
    Engine::Routine PaintKitchenAhead(Engine::Ref<Engine::Object> kitchenTemplate);
    void EnableKitchen();
    void ExitKitchen();

    Points spawns;
    bool spawnsInDoorway = false;
    Point entryPoint;
    Point waitPoint;
    Points scrapPoints;
    Points employeesPoints;
    Points employeesRestPoints;
    Points employeesSitPoints;
    Point handleA1;
    Point handleA2;
    Point pointA;
    Point handleB1;
    Point handleB2;
    Point pointB;
    std::string kitchenPath;

    Points availableEmployeePos;
    Engine::Ref<Engine::Object> kitchen;
    Engine::Ref<Engine::Animator> kitchenAnim;
    Engine::List<Engine::Ref<Kestrune::Storyflow::OrvikFlowchart>> restaurantFlowcharts;
};

} // namespace Zandoro
