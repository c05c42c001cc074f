#include "engine/core/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PreferenceFile.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Timer.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Engine::Preferences {
namespace {

using Value = PreferenceFile::Value;
using Values = PreferenceFile::Values;

constexpr TimeSpan writeDelay = TimeSpan::FromMilliseconds(500);
/// After each failure in a row the wait doubles, up to the longest: a full disk is not made free by trying hard, and
/// the retries of a game left minimised must not fill its log.
constexpr TimeSpan firstRetryDelay = TimeSpan::FromSeconds(5);
constexpr TimeSpan longestRetryDelay = TimeSpan::FromSeconds(40);

class Store {
public:
    /// The last chance to write, which a wait for a retry does not put off.
    ~Store() { Write(); }

    template <class Reader>
    auto Read(Reader reader) {
        const std::scoped_lock lock(valuesMutex);
        return reader(std::as_const(values));
    }

    /// `editor` returns whether it changed anything.
    template <class Editor>
    void Edit(Editor editor) {
        const std::scoped_lock lock(valuesMutex);
        if (editor(values)) {
            WriteAfter(writeDelay);
        }
    }

    bool Commit() {
        // A disk that has just refused a write would refuse the next one too. The game saves on each change of focus
        // and pause, twice as it is minimised, and others ask for a write of their own: each such call waits for the
        // retry, so that the disk is tried only as often as the retries space it.
        if (failing && IsRetryPending()) {
            return false;
        }
        return Write();
    }

    bool IsFailing() const { return failing; }

    void NameOnEachWrite(std::string_view key) {
        const std::scoped_lock writing(fileMutex);
        namedKey = key;
    }

    void Open(const std::filesystem::path& folder, Disk& disk) {
        auto opened = MakeFile(folder, disk);
        Values loaded = opened->Load();
        const std::scoped_lock lock(fileMutex, valuesMutex);
        readInUse = opened->ReadInUse();
        keysRead.clear();
        for (const auto& [key, value] : loaded) {
            keysRead.insert(key);
        }
        file = std::move(opened);
        values = std::move(loaded);
        unsaved = false;
    }

    bool LackedInUse(std::string_view key) {
        const std::scoped_lock lock(valuesMutex);
        return readInUse && !keysRead.contains(key) && !values.contains(key);
    }

    std::optional<Values> LoadPrevious() {
        const std::scoped_lock writing(fileMutex);
        return file ? file->LoadPrevious() : std::nullopt;
    }

    bool HasPrevious() {
        const std::scoped_lock writing(fileMutex);
        return file && file->HasPrevious();
    }

    void KeepPrevious() {
        const std::scoped_lock writing(fileMutex);
        if (file) {
            file->KeepPrevious();
        }
    }

    void Abandon() {
        const std::scoped_lock lock(fileMutex, valuesMutex);
        file.reset();
        heldWrites.clear();
    }

    void Hold() {
        const std::scoped_lock lock(valuesMutex);
        held = true;
        writer.Stop();
    }

    bool IsHeld() {
        const std::scoped_lock lock(valuesMutex);
        return held;
    }

    void Release() {
        std::vector<std::function<void()>> writes;
        {
            const std::scoped_lock lock(valuesMutex);
            if (std::exchange(held, false) && unsaved) {
                WriteAfter(writeDelay);
            }
            writes = std::exchange(heldWrites, {});
        }
        // Outside the lock, as a write may well read or change a preference.
        for (const std::function<void()>& write : writes) {
            write();
        }
    }

    void WriteWhenReleased(std::function<void()> write) {
        {
            const std::scoped_lock lock(valuesMutex);
            if (held) {
                heldWrites.push_back(std::move(write));
                return;
            }
        }
        write();
    }

private:
    /// A folder that is taken says so itself; one whose lock cannot be made is told as a folder that cannot be written.
    static std::unique_ptr<PreferenceFile> MakeFile(const std::filesystem::path& folder, Disk& disk) {
        try {
            return std::make_unique<PreferenceFile>(folder, disk);
        } catch (const std::system_error& error) {
            throw std::runtime_error(fmt::format("The save cannot be kept in {}: it cannot be written ({}).",
                                                 folder.string(), error.code().message()));
        }
    }

    bool Write() {
        const std::scoped_lock writing(fileMutex);
        if (IsHeld()) {
            return false;
        }
        const std::optional<Values> snapshot = TakeUnsaved();
        try {
            if (snapshot) {
                file->Save(*snapshot);
                NameWritten(*snapshot);
                retryDelay = firstRetryDelay;
                failing = false;
            }
            return true;
        } catch (const std::system_error& error) {
            Log::Error("The preferences were not saved: {}", error.what());
            failing = true;
            const std::scoped_lock lock(valuesMutex);
            WriteAfter(std::exchange(retryDelay, std::min(retryDelay * 2, longestRetryDelay)));
            return false;
        }
    }

    /// Under `fileMutex`.
    void NameWritten(const Values& written) const {
        const auto found = namedKey.empty() ? written.end() : written.find(namedKey);
        const std::string* text = found == written.end() ? nullptr : std::get_if<std::string>(&found->second);
        if (text) {
            Log::Info("The preferences reached the disk, {} at {}", namedKey, Text::Md5(*text));
        }
    }

    void WriteAfter(TimeSpan delay) {
        unsaved = true;
        // A running countdown is left alone, so that steady changes cannot put the write off.
        if (file && !held && !writer.IsRunning()) {
            writer.Start(delay);
        }
    }

    /// After a failure the countdown that runs is the retry's.
    bool IsRetryPending() {
        const std::scoped_lock lock(valuesMutex);
        return writer.IsRunning();
    }

    std::optional<Values> TakeUnsaved() {
        const std::scoped_lock lock(valuesMutex);
        writer.Stop();
        return std::exchange(unsaved, false) && file ? std::optional(values) : std::nullopt;
    }

    /// Held for a whole write, during which the values stay free to use. Changing `file` takes both.
    std::mutex fileMutex;
    std::mutex valuesMutex;
    std::unique_ptr<PreferenceFile> file;
    Values values;
    /// Whether the values came from the file in use at the start, and the keys that it had a fit value for.
    bool readInUse = false;
    std::set<std::string, std::less<>> keysRead;
    bool unsaved = false;
    bool held = false;
    /// The writes of others into the folder, which wait for the release as the changes do.
    std::vector<std::function<void()>> heldWrites;
    /// Guarded by `fileMutex`.
    TimeSpan retryDelay = firstRetryDelay;
    /// Guarded by `fileMutex`.
    std::string namedKey;
    std::atomic<bool> failing = false;
    Timer writer{[this] { Write(); }};
};

RunLocal<Store> store;

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    return store->Read([&](const Values& values) {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T(fallback);
    });
}

void Set(std::string_view key, Value value) {
    store->Edit([&](Values& values) {
        const auto [place, added] = values.try_emplace(std::string(key));
        const bool changed = added || place->second != value;
        place->second = std::move(value);
        return changed;
    });
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

std::optional<std::string> GetAsText(std::string_view key) {
    return store->Read([key](const Values& values) -> std::optional<std::string> {
        const auto found = values.find(key);
        if (found == values.end()) {
            return std::nullopt;
        }
        return std::visit([](const auto& value) { return Text::Of(value); }, found->second);
    });
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // The file could not be read back with it.
    if (!std::isfinite(value)) {
        Log::Error("The preference {} cannot hold {}, and keeps its value", key, Text::Of(value));
        return;
    }
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

std::optional<std::string> GetPreviousAsText(std::string_view key) {
    const std::optional<Values> previous = store->LoadPrevious();
    if (!previous) {
        return std::nullopt;
    }
    const auto found = previous->find(key);
    if (found == previous->end()) {
        return std::nullopt;
    }
    return std::visit([](const auto& value) { return Text::Of(value); }, found->second);
}

std::string WhyNoPrevious(std::string_view key) {
    if (!store->HasPrevious()) {
        return "there is no previous good file";
    }
    const std::optional<Values> previous = store->LoadPrevious();
    if (!previous) {
        return "the previous good file cannot be read";
    }
    return fmt::format("the previous good file holds no {}", key);
}

void KeepPrevious() {
    store->KeepPrevious();
}

bool LackedInUse(std::string_view key) {
    return store->LackedInUse(key);
}

bool HasKey(std::string_view key) {
    return store->Read([key](const Values& values) { return values.contains(key); });
}

std::vector<std::string> Keys() {
    return store->Read([](const Values& values) {
        std::vector<std::string> keys;
        keys.reserve(values.size());
        for (const auto& [key, value] : values) {
            keys.push_back(key);
        }
        return keys;
    });
}

void DeleteKey(std::string_view key) {
    store->Edit([key](Values& values) { return values.erase(std::string(key)) > 0; });
}

void DeleteAll() {
    store->Edit([](Values& values) { return !std::exchange(values, {}).empty(); });
}

bool Commit() {
    return store->Commit();
}

bool IsFailing() {
    return store->IsFailing();
}

void NameOnEachWrite(std::string_view key) {
    store->NameOnEachWrite(key);
}

void Open(const std::filesystem::path& folder, Disk& disk) {
    store->Open(folder, disk);
}

void Abandon() {
    store->Abandon();
}

void Hold() {
    store->Hold();
}

void Release() {
    store->Release();
}

bool IsHeld() {
    return store->IsHeld();
}

void WriteWhenReleased(std::function<void()> write) {
    store->WriteWhenReleased(std::move(write));
}

} // namespace Engine::Preferences
