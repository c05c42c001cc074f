#pragma once

#include "tutorial/steps/HandTutorialBlock.h"

namespace Zandoro {

/// Buying the first table: into decoration mode, the empty slot, the table in the chooser, buying it, and out again.
class DecorationTutorialBlock final : public HandTutorialBlock {
public:
    static void Describe(Engine::Type<DecorationTutorialBlock>& type);

    DecorationTutorialBlock();

    /// A step resumed at start-up begins with the hammer; one reached from the repair is already in decoration mode.
    void StartIndexInZero() { index = 0; }
    void StartBlock();
    void FinishBlock();
    void ShowTappyHand() const { ShowHand(index); }

private:
    void OnQuit() override;
    void ReportHand(int done) override;
    void ShowCurrentHand() override { ShowTappyHand(); }
    void OnLastHandDone() override;
    int HandLimit() const override { return delays.Count(); }
};

} // namespace Zandoro
