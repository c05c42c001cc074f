#pragma once

#include "restaurant/customers/BasicSplineMovement.h"

namespace Zandoro {

class CustomerController;

/// Walks a customer from the street to the wait point or the end of the line, and after the meal back to the street. A
/// guest who comes in behind others keeps most of a figure's length from each of them, waiting in the doorway while
/// they find their way, so that arrivals never pile up on each other.
class CustomerBaseMovement final : public BasicSplineMovement {
public:
    static void Describe(Engine::Type<CustomerBaseMovement>& type);

    /// Lays out the way in.
    void SetWhenSpawned(Engine::Vec2 spawnPoint);

private:
    void OnCreated() override;
    void OnActivated() override { tAmount = 0; }
    void OnFrame() override;

    void WalkIn();
    /// Whether a guest who came in earlier, still finding their way, is too near to walk on.
    bool IsHeldBack() const;
    void WalkOut();

    Engine::Ref<CustomerController> controller;
    Engine::Vec2 spawnPos;
    /// The entry and wait points.
    Engine::Vec2 basePosHandleA;
    Engine::Vec2 basePosPointB;
    /// The same for this customer's way in, so that no two walk alike.
    Engine::Vec2 posHandleA;
    Engine::Vec2 posPointB;
};

} // namespace Zandoro
