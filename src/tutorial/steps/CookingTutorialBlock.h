#pragma once

#include "tutorial/steps/HandTutorialBlock.h"

namespace Zandoro {

/// The cooking lesson: a hand for every tap of the three dishes, and Gramps's tips on the banner between them.
class CookingTutorialBlock final : public HandTutorialBlock {
public:
    static void Describe(Engine::Type<CookingTutorialBlock>& type);

    CookingTutorialBlock();

    void StartBlock();
    void FinishBlock();
    void ShowTapHand() const;
    /// Hides the picture of the current hand, and leaves its mask.
    void DisableSpriteHand() const;
    Engine::Routine ShowPopupInfo(std::string key, float delay);
    Engine::Routine ChangeTextInPopup(std::string key, float delay);

private:
    void OnHandDone() override;
    void ReportHand(int done) override;
    void ShowCurrentHand() override;
    void OnLastHandDone() override;

    Engine::Ref<Engine::Object> mainHud;
};

} // namespace Zandoro
