/*
 * Keeps named dates in a list in memory and mirrors it in the preferences. The first access
 * through Loaded reads the stored entries, and an update changes the list and writes all of it
 * back. Two kinds of key work together: numbered keys give the names in order, and each name is
 * itself the key of its date.
 */
#include "services/store/DateEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"

namespace Zandoro::DateEvents {
namespace {

using namespace Engine;

constexpr std::string_view indexKey = "SavedTime_Key_";

struct Dates {
    bool loaded = false;
    /// In the order in which they were first stored.
    std::vector<std::pair<std::string, DateTime>> byName;
};

RunLocal<Dates> dates;

Dates& Loaded() {
    // LoadDateData sets `loaded` and works on `dates` directly; going through Loaded there before
    // the flag is set would recurse.
    if (!dates->loaded) {
        LoadDateData();
    }
    return *dates;
}

std::string IndexKey(std::size_t index) {
    return std::string(indexKey) + std::to_string(index);
}

} // namespace

std::string DateToString(DateTime date) {
    return date.ToString();
}

std::optional<DateTime> StringToDate(std::string_view text) {
    return DateTime::Parse(text);
}

void LoadDateData() {
    dates->loaded = true;
    dates->byName.clear();
    // Reading stops at the first missing number, so the numbering must have no gaps: with keys 0,
    // 1 and 3 stored, the entry under 3 is not read.
    for (std::size_t index = 0; Preferences::HasKey(IndexKey(index)); ++index) {
        const std::string name = Preferences::GetString(IndexKey(index));
        if (!Preferences::HasKey(name)) {
            continue;
        }
        if (const std::optional<DateTime> date = StringToDate(Preferences::GetString(name))) {
            dates->byName.emplace_back(name, *date);
        } else {
            Log::Warning("The date of {} cannot be read", name);
        }
    }
}

void SaveDates() {
    std::size_t index = 0;
    // Going through Loaded means a save made before any read fetches the stored dates first
    // instead of working from an empty list.
    for (const auto& [name, date] : Loaded().byName) {
        Preferences::SetString(IndexKey(index++), name);
        // The bare name is the key, so a name must not match a key used for another preference.
        Preferences::SetString(name, DateToString(date));
    }
}

void AddDatePair(std::string_view name, DateTime date) {
    // Adding a name that already exists replaces its date, which keeps one entry per name.
    UpdateDatePair(name, date);
}

void UpdateDatePair(std::string_view name, DateTime date) {
    auto& byName = Loaded().byName;
    const auto found = std::ranges::find(byName, name, &std::pair<std::string, DateTime>::first);
    if (found != byName.end()) {
        found->second = date;
    } else {
        byName.emplace_back(std::string(name), date);
    }
    SaveDates();
}

DateTime GetDate(std::string_view name) {
    const auto& byName = Loaded().byName;
    const auto found = std::ranges::find(byName, name, &std::pair<std::string, DateTime>::first);
    // A stored date could equal this minimum, so HasDate is the way to tell a missing name from a
    // real entry.
    return found != byName.end() ? found->second : DateTime::Min();
}

bool HasDate(std::string_view name) {
    const auto& byName = Loaded().byName;
    return std::ranges::find(byName, name, &std::pair<std::string, DateTime>::first) != byName.end();
}

} // namespace Zandoro::DateEvents
