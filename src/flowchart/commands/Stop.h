#pragma once

#include "flowchart/Block.h"

namespace Flow {

/// Ends its block here.
class Stop final : public Command {
    void OnEnter() override { ParentBlock().Stop(); }
};

} // namespace Flow
