#pragma once

#include "engine/core/Type.h"

namespace Zandoro {

/// The saved record of a broken fitting.
struct BrokenItem {
    static void Describe(Engine::Type<BrokenItem>& type) {
        type.Field("state", &BrokenItem::state).Field("waitTime", &BrokenItem::waitTime);
    }

    /// 0 once it is repaired.
    int state = 0;
    std::string waitTime;
};

} // namespace Zandoro
