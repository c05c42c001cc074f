#pragma once

#include "engine/core/DateTime.h"

/// Dates kept by name in the preferences. Each name is a key of its own, and numbered keys list the names.
namespace Tyrm_Framework::DatesManager {

inline constexpr std::string_view DateKey = "SavedDateKey_";

/// The earliest date when there is none of that name.
Engine::DateTime GetDate(std::string_view key);
void UpdateDate(std::string_view key, Engine::DateTime date);

/// Passes over names that are repeated, or whose date is missing or unreadable.
void LoadData();
void SaveData();

} // namespace Tyrm_Framework::DatesManager
