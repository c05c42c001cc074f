/*
 * Keeps a list of named dates in memory and mirrors it in the preferences. Both reading and
 * updating go through `Find`, which loads the list on first use, and an update then writes the
 * whole list back.
 */
#include "tyrm/DatesManager.h"

#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"

#include <vector>

namespace Tyrm_Framework::DatesManager {
namespace {

namespace Preferences = Engine::Preferences;

struct NamedDate {
    std::string name;
    Engine::DateTime date;
};

struct State {
    std::vector<NamedDate> dates;
    bool dataLoaded = false;
};

Engine::RunLocal<State> state;

std::string IndexKey(size_t index) {
    return std::string(DateKey) + std::to_string(index);
}

// The pointer reaches into the vector, so it holds only until an entry is added or the data is
// loaded again.
NamedDate* Find(std::string_view name) {
    if (!state->dataLoaded) {
        LoadData();
    }
    const auto found = std::ranges::find(state->dates, name, &NamedDate::name);
    return found == state->dates.end() ? nullptr : &*found;
}

} // namespace

Engine::DateTime GetDate(std::string_view key) {
    const NamedDate* entry = Find(key);
    return entry != nullptr ? entry->date : Engine::DateTime::Min();
}

void UpdateDate(std::string_view key, Engine::DateTime date) {
    if (NamedDate* entry = Find(key)) {
        entry->date = date;
    } else {
        state->dates.push_back({std::string(key), date});
    }
    SaveData();
}

// Marks the data as loaded before the loop, because `Find` is called inside it and would otherwise
// start another load without end.
void LoadData() {
    *state = {.dataLoaded = true};
    // The first missing number ends the list, so the index keys must run from 0 without a gap.
    for (size_t index = 0; Preferences::HasKey(IndexKey(index)); ++index) {
        const std::string name = Preferences::GetString(IndexKey(index));
        const auto date = Engine::DateTime::Parse(Preferences::GetString(name));
        if (date && Find(name) == nullptr) {
            state->dates.push_back({name, *date});
        }
    }
}

void SaveData() {
    size_t index = 0;
    for (const auto& [name, date] : state->dates) {
        Preferences::SetString(IndexKey(index++), name);
        Preferences::SetString(name, date.ToString());
    }
    // Loading can drop entries, which leaves an old index key just past the shorter list. Stored
    // names A, A, B load as A, B, and saving leaves a third key that still says B. That key goes,
    // but B's date stays because B is still listed.
    if (const std::string leftover = IndexKey(index); Preferences::HasKey(leftover)) {
        if (const std::string name = Preferences::GetString(leftover); Find(name) == nullptr) {
            Preferences::DeleteKey(name);
        }
        Preferences::DeleteKey(leftover);
    }
}

} // namespace Tyrm_Framework::DatesManager
