#pragma once

#include "tutorial/steps/HandTutorialBlock.h"

namespace Zandoro {

/// The first repair: the hammer, then the broken fitting.
class FixTutorialBlock final : public HandTutorialBlock {
public:
    static void Describe(Engine::Type<FixTutorialBlock>& type);

    FixTutorialBlock();

    void StartBlock();
    void FinishBlock();
    void ShowFirsthand();
    void ShowTapHand() const { ShowHand(index); }

private:
    void ReportHand(int done) override;
    void OnLastHandDone() override;
    int HandLimit() const override { return delays.Count(); }
};

} // namespace Zandoro
