#pragma once

#include "engine/core/Ref.h"
#include "flowchart/Command.h"

namespace Zandoro {

class CoinDropperController;

/// Sends the coin dropper on its round, and goes on when that is over, or when the dropper is gone before the end.
/// `CoinDropperCommand: 1304` names its activity.
class CoinDropperCommand final : public Flow::Command {
public:
    static void Describe(Engine::Type<CoinDropperCommand>& type);
    std::string_view ShortField() const override { return "activityID"; }

private:
    void OnEnter() override;
    void OnStopExecuting() override;
    void OnRoundDone() { roundDone = true; }
    Engine::Routine WaitForRound(Engine::Ref<CoinDropperController> dropper);

    int activityID = 0;
    bool roundDone = false;
    Engine::Ref<CoinDropperController> walking;
};

} // namespace Zandoro
