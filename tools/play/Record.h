#pragma once

#include "engine/core/Log.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace Play {

/// What the game logged, played and sent, in order. It outlasts restarts, and any thread may add to it.
class Record {
public:
    enum class Kind { Log, Fault, Sound, Event, Request };

    struct Entry {
        Kind kind = Kind::Log;
        /// Since the script began.
        double seconds = 0;
        /// The line, the sound's or the event's name, or the request's path.
        std::string name;
        std::string detail;
    };

    /// Takes over the engine's log while it lives.
    explicit Record(bool printsLog);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record();

    void SetTime(double value) { seconds = value; }
    void Add(Kind kind, std::string name, std::string detail = {});
    std::vector<Entry> Entries(Kind kind) const;
    bool HasFault() const { return hasFault; }
    void Forget();

private:
    mutable std::mutex mutex;
    std::vector<Entry> entries;
    std::atomic<double> seconds = 0;
    std::atomic<bool> hasFault = false;
    Engine::Log::Sink previousSink;
};

} // namespace Play
