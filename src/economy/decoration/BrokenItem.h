#pragma once

#include "engine/core/Type.h"

namespace Zandoro {

/// Where a broken fitting stands: mended (or nothing to mend), for sale, or being mended.
enum class BrokenActivityState { Disabled, Display, Fixing };

/// The saved record of a broken fitting.
struct BrokenItem {
    static void Describe(Engine::Type<BrokenItem>& type) {
        type.Field("state", &BrokenItem::state).Field("waitTime", &BrokenItem::waitTime);
    }

    /// A `BrokenActivityState`; 0 once it is repaired.
    int state = 0;
    /// When the repair ends, as saved dates are written; the smallest date while none runs.
    std::string waitTime;
};

} // namespace Zandoro
