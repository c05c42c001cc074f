#pragma once

#include "tutorial/HandTutorialBlock.h"

namespace Zandoro {

/// Vuvozo joins the staff, and the player buys him his first outfit: the menu, the staff screen, his row, the outfit,
/// and buying it. His talk ends the step.
class StoryTutorialBlock final : public HandTutorialBlock {
public:
    static void Describe(Engine::Type<StoryTutorialBlock>& type);

    StoryTutorialBlock();

    void StartBlock();
    void FinishBlock();
    /// A taster who was already dressed by an earlier, unfinished run gives his outfits back, and their price too.
    void DeleteVuvozoContent() const;
    void ShowTapHand() const { ShowHand(index); }
    /// The taster has said his piece, and the screens open.
    void ContinueWithUIMenu();

private:
    void OnHandDone() override;
    void ReportHand(int done) override;
    void ShowCurrentHand() override { ShowTapHand(); }
    void OnLastHandDone() override;
    int HandLimit() const override { return lastReportedHand + 1; }

    static void TalkOn();

    static constexpr int lastReportedHand = 5;
};

} // namespace Zandoro
