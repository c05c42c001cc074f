#pragma once

#include "engine/core/DateTime.h"

#include <string_view>

namespace Zandoro {

/// Dates by name, kept in the preferences: the n-th name under "SavedTime_Key_" n, and each date under its name.
namespace DateEvents {

/// Sets or adds it, and saves them all.
void UpdateDatePair(std::string_view name, Engine::DateTime date);
void AddDatePair(std::string_view name, Engine::DateTime date);
/// The smallest date for a name that has none.
Engine::DateTime GetDate(std::string_view name);
bool HasDate(std::string_view name);

std::string DateToString(Engine::DateTime date);
/// None for a text that is no date.
std::optional<Engine::DateTime> StringToDate(std::string_view text);
void LoadDateData();
void SaveDates();

} // namespace DateEvents

} // namespace Zandoro
