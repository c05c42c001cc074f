/*
 * Turns options given as text into the typed fields of Options, and throws a ScriptError for an
 * unknown name or a value that does not parse. The parsers give nothing on bad text, and Set makes
 * the message from that.
 */
#include "play/Options.h"

#include "engine/core/Text.h"
#include "play/Words.h"

#include <fmt/core.h>

namespace Play {

using namespace Engine;

namespace {

constexpr int largestSide = 8192;

std::optional<std::pair<int, int>> TwoNumbers(std::string_view text, char separator) {
    const auto parts = Text::Split(text, separator);
    // Without a separator both ends are the same part, and "1x2x3" has two good ends, so the count
    // of parts is checked as well.
    const auto first = Numbers::ParseDigits(parts.front());
    const auto second = Numbers::ParseDigits(parts.back());
    return parts.size() == 2 && first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    const auto time = hasSign ? TwoNumbers(text.substr(1), ':') : std::nullopt;
    if (!time) {
        return std::nullopt;
    }
    // The sign covers the minutes too: "-05:30" gives -(300 + 30), or -330 minutes. Text without a
    // sign was refused above.
    return TimeSpan::FromMinutes((text.front() == '-' ? -1 : 1) * (time->first * 60.0 + time->second));
}

std::optional<Pixels> ParseSize(std::string_view text) {
    const auto size = TwoNumbers(text, 'x');
    // Both sides must lie from 1 to 8192, the limits included.
    if (!size || std::min(size->first, size->second) < 1 || std::max(size->first, size->second) > largestSide) {
        return std::nullopt;
    }
    return Pixels{size->first, size->second};
}

} // namespace

void Options::Set(std::string_view name, const std::string& value) {
    // Takes an optional of whatever type and unwraps it, or throws with an example of the right
    // form.
    const auto parsed = [&](const auto& result, std::string_view example) {
        if (!result) {
            throw ScriptError(fmt::format("{} is written like {}, not \"{}\"", name, example, value));
        }
        return *result;
    };
    if (name == "data-dir") {
        dataFolder = value;
    } else if (name == "content") {
        content = value;
    } else if (name == "overlay") {
        // Overlays and settings add up over repeated calls; for the other options the last value
        // wins.
        overlays.emplace_back(value);
    } else if (name == "seed") {
        seed = parsed(Numbers::ParseDigits(value), "7");
    } else if (name == "now") {
        now = parsed(DateTime::Parse(value), "2027-03-01 12:00:00");
    } else if (name == "utc-offset") {
        utcOffset = parsed(ParseOffset(value), "+01:00");
    } else if (name == "locale") {
        locale = value;
    } else if (name == "size") {
        size = parsed(ParseSize(value), "1280x720");
    } else if (name == "set") {
        settings.push_back(value);
    } else if (name == "art-cache") {
        artCache = value;
    } else if (name == "log") {
        // Being named is enough; the value is ignored.
        printsLog = true;
    } else {
        throw ScriptError(fmt::format("there is no option {}", name));
    }
}

std::filesystem::path FromRoot(const std::filesystem::path& path) {
    // An absolute path comes back unchanged, since joining one replaces what stands before it.
    return BuildPaths::SourceRoot() / path;
}

} // namespace Play
