#pragma once

#include "tutorial/steps/HandTutorialBlock.h"

namespace Zandoro {

/// The first customers' money is picked up, while Gramps talks it over.
class GrabCoinsTutorialBlock final : public HandTutorialBlock {
public:
    using CoinsTutorialHandler = Engine::Event<>;

    static void Describe(Engine::Type<GrabCoinsTutorialBlock>& type);

    void StartBlock();
    void FinishBlock();
    void ShowTapHand() const { ShowHand(index); }
    /// One pile was picked up.
    void RegisterPickedCoins();
    /// From now on the piles go to the purse by themselves.
    void SetPossibleAutocollect();

    int PickedCoins() const { return pickedCoins; }
    int PickedCoinsMax() const { return pickedCoinsMax; }
    bool CanAutocollect() const { return canAutocollect; }

    CoinsTutorialHandler OnAutocollectAvailable;

private:
    void OnHandDone() override;

    int pickedCoins = 0;
    int pickedCoinsMax = 2;
    bool canAutocollect = false;
};

} // namespace Zandoro
