#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class CustomerController;

/// The line by the door. It runs up from the restaurant's wait point, and moves forward whenever a clean seat is free.
class CustomerQueueManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomerQueueManager>& type);

    int MaxCustomersInLine() const { return maxCustomersInLine; }
    /// Where the last of the line stands.
    Engine::Vec2 GetCurrentWaitingPoint() const { return PlaceInLine(currentCustomersWaiting.Count()); }
    bool AnyCustomerIsMovingInLine() const;

    /// Sends the head of the line for a seat, if there is one and the line stands still.
    void UpdateQueue();
    /// For a customer who was sent for a seat that somebody else has taken meanwhile.
    void ReturnToHead(const Engine::Ref<CustomerController>& customer);

    /// The head comes first.
    Engine::List<Engine::Ref<CustomerController>> currentCustomersWaiting;
    /// Called by the player while the line was moving, and still to come.
    int pendingCustomersToQueue = 0;

private:
    void OnStarted() override;
    Engine::Routine CheckIfUpdateQueue();
    Engine::Routine SendPendingCustomers();

    bool HasSeatForHead() const;
    /// Counted from 1; place 0 is the wait point itself.
    Engine::Vec2 PlaceInLine(int place) const;
    void CloseRanks() const;

    int maxCustomersInLine = 4;
    float distanceBetweenCustomers = 0.5F;
    Engine::RoutineHandle SpawnCustomers;
};

} // namespace Zandoro
