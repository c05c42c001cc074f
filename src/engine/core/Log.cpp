/*
 * Passes each log line to the one sink that the process shares or, when none is set, to standard
 * error, without the info lines.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

std::mutex mutex;
Sink currentSink;

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view text) {
    // Held while the sink runs, so lines come one at a time; a sink must not log or call SetSink
    // itself.
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(level, text);
    } else if (level != Level::Info) {
        PrintToStandardError(level, text);
    }
}

void PrintToStandardError(Level level, std::string_view text) {
    // Not fmt::print, which throws when standard error is closed, full or broken.
    std::fputs(fmt::format("{}: {}\n", LevelName(level), text).c_str(), stderr);
}

std::string_view LevelName(Level level) {
    constexpr std::array names{"info", "warning", "error", "fault"};
    return names.at(static_cast<std::size_t>(level));
}

} // namespace Engine::Log
