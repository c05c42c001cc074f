#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The engine's log; any thread may write to it.
namespace Engine::Log {

enum class Level {
    Info,
    Warning,
    /// Something went wrong that the game expects and survives: a failed request, a missing optional asset.
    Error,
    /// An exception left a callback, handler or routine. Always a bug.
    Fault,
};

using Sink = std::function<void(Level, std::string_view)>;

/// Sends all lines to `sink` and returns the one it replaces. With none, warnings and worse go to standard error. A
/// sink must not throw: a line that cannot be written is lost, and the game goes on.
Sink SetSink(Sink sink);
/// Writes the line to standard error, as "level: text". A stream that is closed, full or broken, as when the terminal
/// that started the game has gone, loses the line and throws nothing.
void PrintToStandardError(Level level, std::string_view text);
void Write(Level level, std::string_view text);
std::string_view LevelName(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
