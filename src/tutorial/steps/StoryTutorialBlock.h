#pragma once

#include "tutorial/steps/HandTutorialBlock.h"

namespace Zandoro {

/// Vuvozo joins the staff, and the player buys him his first outfit: the menu, the staff screen, his row, the outfit,
/// and buying it. His talk ends the step. Hand 0 is never shown, and the hands after the purchase only lead back to
/// his talk.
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

    static void TalkOn();

    static constexpr int lastReportedHand = 5;
};

} // namespace Zandoro
