#pragma once

#include "flowchart/Command.h"

namespace Zandoro {

/// Sends the coin dropper on its round, and goes on when that is over. `CoinDropperCommand: 1304` names its activity.
class CoinDropperCommand final : public Flow::Command {
public:
    static void Describe(Engine::Type<CoinDropperCommand>& type);
    std::string_view ShortField() const override { return "activityID"; }

private:
    void OnEnter() override;

    int activityID = 0;
};

} // namespace Zandoro
