/*
 * Collects timed entries from the log and from `Add` under one mutex. The log sink installed by
 * the constructor refers to this object, so the destructor puts the earlier sink back.
 */
#include "play/Record.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Play {

using namespace Engine;

Record::Record(bool printsLog) {
    previousSink = Log::SetSink([this, printsLog](Log::Level level, std::string_view text) {
        if (level == Log::Level::Fault) {
            // A fault is entered twice, as a fault and as a log line. The entry precedes the flag
            // because `Session::ThrowOnFault` looks for the entry once it sees the flag.
            Add(Kind::Fault, std::string(text));
            hasFault = true;
        }
        Add(Kind::Log, std::string(text), std::string(Log::LevelName(level)));
        if (printsLog) {
            // Not fmt::print, which throws from the sink when the output's reader has gone.
            std::fputs(fmt::format("{:9.2f} {}: {}\n", seconds.load(), Log::LevelName(level), text).c_str(), stdout);
        }
    });
}

Record::~Record() {
    Log::SetSink(std::move(previousSink));
}

void Record::Add(Kind kind, std::string name, std::string detail) {
    const std::scoped_lock lock(mutex);
    entries.push_back({kind, seconds, std::move(name), std::move(detail)});
}

std::vector<Record::Entry> Record::Entries(Kind kind) const {
    const std::scoped_lock lock(mutex);
    // Copied out under the lock, so the caller can go through them while other threads add more.
    std::vector<Entry> chosen;
    std::ranges::copy_if(entries, std::back_inserter(chosen),
                         [kind](const Entry& entry) { return entry.kind == kind; });
    return chosen;
}

void Record::Forget() {
    const std::scoped_lock lock(mutex);
    entries = {};
}

} // namespace Play
