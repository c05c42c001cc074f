#pragma once

#include "play/Words.h"

#include <functional>

namespace Play {

class Session;

struct Finding {
    bool holds = false;
    /// What was there, for the message when that was not what the script expected.
    std::string found;
};

using Condition = std::function<Finding()>;

/// Reads the condition of an `expect` or `until`.
Condition ReadCondition(Words& words, const Session& session);

} // namespace Play
