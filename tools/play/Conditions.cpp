/*
 * Turns the words of a script line into a Condition, a function that is evaluated later and gives
 * a Finding: whether it holds, and a text of what was found. ReadCondition consumes the words from
 * the front and picks the form; the helpers above it build the functions. Wrong wording throws
 * while it is read, whereas the state of the game is looked at afresh on each evaluation.
 * Conditions refer to the session or its record without owning them, so both must outlive what is
 * returned.
 */
#include "play/Conditions.h"

#include "engine/core/Text.h"
#include "engine/input/Probe.h"
#include "play/Placement.h"
#include "play/Session.h"
#include "play/Target.h"
#include "play/Values.h"

namespace Play {

using namespace Engine;

namespace {

using Kind = Record::Kind;

std::string ReadOperator(Words& words) {
    std::string operation = words.Next("a comparison");
    // An unknown one is to fail now, not pass unnoticed while there is nothing to compare.
    Compare("", operation, "");
    return operation;
}

// A value that finds nothing makes this false whatever the operator, so under `not` the same case
// holds.
Condition Comparison(Value value, std::string operation, std::string wanted) {
    return [=]() -> Finding {
        const auto found = value();
        return {found && Compare(*found, operation, wanted), found ? fmt::format("\"{}\"", *found) : "no match"};
    };
}

// One visible match is enough. Matches are sought anew on every evaluation, so an object that
// appears later is found; when none can be seen, the first match is named in the finding.
Condition Shown(const Target& target) {
    return [target]() -> Finding {
        const auto matches = target.Matches();
        for (const Ref<Object>& match : matches) {
            if (Probe::IsShown(*match)) {
                return {true, match->Path() + " on the screen"};
            }
        }
        return {false, matches.empty() ? "no active match" : matches.front()->Path() + ", which cannot be seen"};
    };
}

/// Reads `event NAME` or `sound NAME`, as how often that was recorded; empty when the words are neither.
Value ReadTimes(Words& words, const Record& record) {
    const bool isEvent = words.Take("event");
    if (!isEvent && !words.Take("sound")) {
        return {};
    }
    // The name is everything that is left of the line, so whatever else a form needs must be read
    // before this.
    return [&record, kind = isEvent ? Kind::Event : Kind::Sound, name = words.Rest()] {
        return std::to_string(std::ranges::count(record.Entries(kind), name, &Record::Entry::name));
    };
}

// Other events may come in between: the names A, B hold for the events A, C, B. For B, A only the
// A is matched, and the finding names B as the one not reached. One event never serves for two
// names, so a name given twice has to occur twice.
Condition InOrder(const Record& record, const std::vector<std::string>& names) {
    return [&record, names]() -> Finding {
        auto next = names.begin();
        for (const Record::Entry& event : record.Entries(Kind::Event)) {
            // Once every name has been met, next stands at the end and must not be read.
            if (next != names.end() && event.name == Text::TrimView(*next)) {
                ++next;
            }
        }
        return {next == names.end(), next == names.end() ? "them all" : "them only up to before " + Text::Trim(*next)};
    };
}

Condition Any(const Record& record, Kind kind, std::function<bool(const Record::Entry&)> matches) {
    return [=, &record]() -> Finding {
        // Kept in a local, because found points into it until the name has been copied out.
        const auto entries = record.Entries(kind);
        const auto found = std::ranges::find_if(entries, matches);
        return {found != entries.end(), found == entries.end() ? "none" : found->name};
    };
}

Condition ReadRequest(Words& words, const Record& record) {
    const std::string path = words.Next("a path");
    if (!words.Take("contains")) {
        throw ScriptError("expected request PATH contains TEXT");
    }
    return Any(record, Kind::Request, [path, text = words.Rest()](const Record::Entry& request) {
        // The path has to be equal, while the text may stand anywhere in the detail.
        return request.name == path && Text::Contains(request.detail, text);
    });
}

} // namespace

Condition ReadCondition(Words& words, const Session& session) {
    const Record& record = session.record;
    if (words.Take("not")) {
        // The inner condition is read once, here, so its mistakes show at once. Only the outcome
        // is turned round; the text still tells what was found.
        return [inner = ReadCondition(words, session)] {
            Finding finding = inner();
            finding.holds = !finding.holds;
            return finding;
        };
    }
    // An empty Value means that the words name no value, and the forms below are tried.
    if (Value value = ReadValue(words)) {
        // Read in a statement of its own, since the language does not fix the order in which
        // arguments are evaluated and the operator stands before the wanted text.
        const std::string operation = ReadOperator(words);
        return Comparison(std::move(value), operation, words.Rest());
    }
    // Time in the game, for a promise about how soon something comes: time away is not played.
    if (words.Take("played")) {
        const std::string operation = ReadOperator(words);
        Value played = [&session] { return std::optional(std::to_string(session.SecondsPlayed())); };
        return Comparison(std::move(played), operation, words.Rest());
    }
    if (Value times = ReadTimes(words, record)) {
        // A bare `event NAME` or `sound NAME` asks for at least one occurrence.
        return Comparison(std::move(times), ">", "0");
    }
    const std::string word = words.Next("a condition");
    if (word == "shown") {
        return Shown(Target(words.Next("a target")));
    }
    if (word == "apart" || word == "over" || word == "within" || word == "nearer" || word == "centred") {
        // Both targets are read into locals first, which fixes their order for the forms that
        // follow them.
        const Target one(words.Next("a target"));
        const Target other(words.Next("a second target"));
        if (word == "within") {
            // Without the word `inset` the margin stays 0; a negative or unreadable number is
            // refused.
            float inset = 0;
            if (words.Take("inset")) {
                const auto pixels = Numbers::ParseDouble(words.Next("pixels"));
                if (!pixels || *pixels < 0) {
                    throw ScriptError("expected the pixels of the inset");
                }
                inset = static_cast<float>(*pixels);
            }
            return Within(one, other, inset, words.Take("across"));
        }
        if (word == "centred") {
            return Centred(one, other);
        }
        if (word == "nearer") {
            return Nearer(one, other);
        }
        if (word == "apart" && words.Take("inset")) {
            // One number takes both targets' rectangles in alike; a second one is the second target's own.
            const auto inset = Numbers::ParseDouble(words.Next("pixels"));
            // `inset 4` gives 4 and 4, while `inset 4 0` gives 4 and 0.
            const auto otherInset = words.AtEnd() ? inset : Numbers::ParseDouble(words.Next("pixels"));
            if (!inset || *inset < 0 || !otherInset || *otherInset < 0) {
                throw ScriptError("expected the pixels of the inset");
            }
            return Apart(one, other, static_cast<float>(*inset), static_cast<float>(*otherInset));
        }
        return word == "apart" ? Apart(one, other) : Over(one, other);
    }
    if (word == "inside") {
        return Inside(Target(words.Next("a target")));
    }
    if (word == "times") {
        const std::string operation = ReadOperator(words);
        // The number comes before the name, as in `times > 2 event NAME`, because ReadTimes takes
        // all the remaining words.
        const std::string wanted = words.Next("a number");
        if (Value times = ReadTimes(words, record)) {
            return Comparison(std::move(times), operation, wanted);
        }
        throw ScriptError("expected event NAME or sound NAME");
    }
    if (word == "events") {
        return InOrder(record, Text::Split(words.Rest(), ','));
    }
    if (word == "log") {
        // A log entry keeps its line in the name, and any part of it may match.
        return Any(record, Kind::Log,
                   [text = words.Rest()](const auto& line) { return Text::Contains(line.name, text); });
    }
    if (word == "request") {
        return ReadRequest(words, record);
    }
    if (word == "quit") {
        return [&session] { return Finding{session.HasQuit(), session.HasQuit() ? "that it quit" : "that it runs"}; };
    }
    // A misspelt word ends here, so it fails on reading instead of passing for a condition that
    // does not hold.
    throw ScriptError(fmt::format("\"{}\" is no condition", word));
}

} // namespace Play
