#pragma once

#include "restaurant/customers/PathToTable.h"

namespace Zandoro {

class CustomerController;

/// Walks a customer from the wait point to its seat, and back.
class CustomerMainMovement final : public PathToTable {
public:
    static void Describe(Engine::Type<CustomerMainMovement>& type);

    /// Takes over that seat's curve.
    void Follow(const PathToTable& path);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

    bool IsLeaving() const;
    void WalkToSeat();
    void WalkFromSeat();

    Engine::Ref<CustomerController> controller;
    Engine::Vec2 startPos;
    Engine::Vec2 waitPoint;
};

} // namespace Zandoro
