#pragma once

#include "narrative/NInteractionControllerBase.h"

namespace Kestrune::NarrativeEngine {

/// Somebody who talks when tapped: a tap runs the block "Init" of the activity's flowchart.
class NInteractionController : public NInteractionControllerBase {
public:
    /// A tap this soon after a block has started belongs to the dialogue, not to the character.
    static constexpr double secondsBetweenTaps = 0.4;

    static void Describe(Engine::Type<NInteractionController>& type);
    /// By the device's clock, so negative once that is set back.
    static double SecondsSinceLastBlock();

    void OnPointerClick(const Engine::PointerEvent& event) override;

    void CallFlowChartWithInitBlock();
    /// Cuts any running dialogue short. "(Clone)" is dropped from the name, so an object's name can serve.
    void CallFlowChartWithStartingBlockName(const std::string& blockToCall);
    void CleanStoryflowFlowchartBlocksAndSayDialogues() const;
};

} // namespace Kestrune::NarrativeEngine
