/*
 * Gives the restaurant tests an opened room and short ways to its managers. A test first sets the
 * variables it needs, then calls OpenRestaurant, and then steps the game with Until or ServeIdle.
 * The accessors dereference what the game managers hold, so they can be used only after the
 * restaurant is open.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "framework/save/SaveManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "restaurant/customers/IdleCustomerBehaviour.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/session/SessionManager.h"
#include "support/GameTest.h"

/// The shipped restaurant with its one table, after the tutorial and between two waves.
class FloorTest : public GameTest {
protected:
    using Customer = Engine::Ref<Zandoro::CustomerController>;
    using State = Zandoro::CustomerState;
    using Game = Zandoro::ZDGameManager;

    void OpenRestaurant() {
        // The room as the tutorial leaves it: every step finished, so that none of them comes back to teach.
        for (const char* step :
             {"5750", "8840", "1344", "3062", "3652", "8724", "9654", "3394", "2010", "7149", "4070"}) {
            Set(std::string("Tutorial:Finished_") + step, true);
        }
        Engine::Scenes::OpenFirst("Game");
        // The refill time and the completed wave put the session between two waves, so none is due
        // at once. Both need the loaded scene, and the frame after them lets the room settle.
        Game::SessionManager()->SetRestaurantRefillTime();
        Customers().SetHasCompletedWave(true);
        Frame();
    }

    template <class T>
    static void Set(std::string_view variable, T value) {
        Zandoro::SaveManager::SetPersistentVariable(variable, value);
    }
    static int Coins() { return Zandoro::SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins"); }
    static Zandoro::CustomerManager& Customers() { return *Game::CustomerManager(); }
    static Zandoro::CustomersPathManager& Seats() { return *Customers().PathManager(); }
    // Returns the live list itself, so each call sees the line as it is now.
    static auto& Line() { return Customers().QueueManager()->currentCustomersWaiting; }

    static Customer Spawn() {
        EXPECT_TRUE(Customers().SpawnCustomer());
        // New customers are appended, so the last one is the one just spawned. It may come from a
        // pool and be a customer seen before.
        return Customers().totalCustomersInScene.back();
    }

    void Until(const std::function<bool()>& condition) {
        // Counts frames, 3600 at most, and throws so that the test stops there instead of going on
        // from a wrong state. A condition that already holds costs no frame.
        constexpr int longestWait = 60 * 60;
        for (int frame = 0; !condition(); ++frame) {
            if (frame == longestWait) {
                throw std::runtime_error("it never happened");
            }
            Frame();
        }
    }
    void Until(const Customer& customer, State state) {
        Until([&] { return customer->State() == state; });
    }
    /// Takes its order as a tap would, and waits until it gets up.
    void ServeIdle(const Customer& customer) {
        // The order has to be ready before it can be taken; until then the customer is still
        // arriving or thinking.
        Until([&] { return customer->IdleBehaviour()->OrderReady(); });
        customer->SetAsIdleCustomer();
        Until(customer, State::Exit);
    }
};
