#pragma once

#include "engine/core/Preferences.h"

/// Booleans in the preferences, stored as the integers 1 and 0.
namespace Tyrm_Framework::BoolPreferences {

inline void SetBool(std::string_view key, bool value) {
    Engine::Preferences::SetInt(key, value ? 1 : 0);
}

inline bool GetBool(std::string_view key, bool fallback = false) {
    return Engine::Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

} // namespace Tyrm_Framework::BoolPreferences
