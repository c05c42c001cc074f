#pragma once

#include "framework/save/SaveManager.h"

namespace Zandoro {

/// A broken fitting, which can be repaired in decoration mode.
class BrokenActivityController {
public:
    /// How many repairs were ever finished.
    static int RepairedDecorations() {
        return SaveManager::GetPersistentVariable<int>(Engine::Guid("333b9567-6d93-4bed-86fc-ae1556a27bba"));
    }
};

} // namespace Zandoro
