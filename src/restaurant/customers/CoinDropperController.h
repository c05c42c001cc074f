#pragma once

#include "restaurant/session/AdCustomerController.h"

namespace Zandoro {

/// A visitor with a leaky sack. Its dialogue sends it round the restaurant, dropping coins as it goes; then it leaves.
class CoinDropperController final : public AdCustomerController {
public:
    static void Describe(Engine::Type<CoinDropperController>& type);

    /// Starts the round.
    void EnableMovement();
    void FinishDroppingCoins();
    /// Nothing interrupts the round.
    void Leave() override;

    Engine::Event<> OnDroppingCoinsDone;

private:
    void OnFrame() override;

    /// A try drops a coin when a draw from 0 to 99 is at most this.
    int probabilityToDrop = 50;
    float timeBetweenDrops = 3;

    float timer = 0;
    bool isMoving = false;
};

} // namespace Zandoro
