#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Timer.h"
#include "framework/save/UserVariableBase.h"

#include <mutex>
#include <unordered_map>

namespace Kestrune::ZovodUzevodivo {

/// The player's values, and the one JSON document in the preferences that they are saved as. Every coin and tap
/// writes a value, so the document follows three seconds after the last write of a burst, from a worker thread.
class SaveDocument {
public:
    static constexpr std::string_view preferenceKey = "CollectionN";
    /// Where the save was kept before `preferenceKey`, which the store copies from once (`SaveManager::OldSave`).
    static constexpr std::string_view oldPreferenceKey = "Collection";

    SaveDocument();

    /// Keeps the worker out while several steps are taken as one. The lock is reentrant.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex); }

    /// Null when no text is stored. Hold the lock for as long as the text is used.
    const std::string* Find(Engine::Guid idVariable) const;
    void Store(Engine::Guid idVariable, std::optional<std::string> value);
    /// In the order of their first writes.
    std::vector<UserVariableBase> Records() const;

    bool IsDirty() const;
    /// Starts the countdown to the next save afresh, but never past ten seconds after the first unsaved write.
    void MarkDirty();
    void StopSaveTimer();

    void Serialize();
    void SerializeIfDirty();
    /// Puts a whole document in the preferences. The log names each one that goes there, and the one read back, by
    /// its digest: so a crash can be matched against what had been handed over before it.
    static void HandOver(std::string_view document);
    /// Replaces the values by those of the saved document. A text that is not one is set aside beside the preferences,
    /// and the previous good file's save played in its place, or else what can still be read of that text. So is the
    /// previous good file's save played when the preferences were read whole without a save text, or with one that is
    /// not a text.
    void Deserialize();

private:
    mutable std::recursive_mutex mutex;
    std::vector<UserVariableBase> userValuesCollection;
    std::unordered_map<Engine::Guid, std::size_t> userValuesCollectionID;
    bool dirty = false;
    Engine::DateTime dirtySince;
    Engine::Timer aTimer;
};

} // namespace Kestrune::ZovodUzevodivo
