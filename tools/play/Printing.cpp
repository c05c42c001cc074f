/*
 * Writes out whatever the words after `print` ask for: a value, the object tree, the points that
 * can be tapped, or the recorded events or sounds. `Print` chooses by the leading words and leaves
 * the tree and the record's entries to the helpers above it.
 */
#include "play/Printing.h"

#include "engine/input/Probe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "play/Record.h"
#include "play/Target.h"
#include "play/Values.h"

#include <fmt/format.h>

namespace Play {

using namespace Engine;

namespace {

void PrintTree(const Object& object, std::size_t depth, std::ostream& out) {
    out << std::string(2 * depth, ' ') << object.Name() << (object.IsActive() ? "" : " (inactive)");
    for (const auto& component : object.Components()) {
        out << " @" << component->Description().Name();
    }
    out << '\n';
    for (const auto& child : object.ChildSpan()) {
        PrintTree(*child, depth + 1, out);
    }
}

void PrintEntries(const Record& record, Record::Kind kind, std::ostream& out) {
    for (const Record::Entry& entry : record.Entries(kind)) {
        out << fmt::format("{:9.2f} {}{}{}\n", entry.seconds, entry.name, entry.detail.empty() ? "" : " ",
                           entry.detail);
    }
}

} // namespace

void Print(Words& words, const Record& record, std::ostream& out) {
    // The keywords below count only when `ReadValue` gives no value.
    if (const Value value = ReadValue(words)) {
        out << value().value_or("(no match)") << '\n';
    } else if (words.Take("tree")) {
        // Without a target, inactive top objects are included; a target finds active ones only.
        const auto tops = words.AtEnd() ? Scenes::TopObjects(Include::Inactive) : Target(words.Next("")).Matches();
        for (const Ref<Object>& top : tops) {
            PrintTree(*top, 0, out);
        }
    } else if (words.Take("taps")) {
        for (const auto& [object, point] : Probe::Tappables()) {
            // Points count from the bottom, the printout from the top: on a screen 600 high, y 150
            // prints as 450.
            out << fmt::format("{:4.0f} {:4.0f} {}\n", point.x, Screen::Size().y - point.y, object->Path());
        }
    } else if (words.Take("events")) {
        PrintEntries(record, Record::Kind::Event, out);
    } else if (words.Take("sounds")) {
        PrintEntries(record, Record::Kind::Sound, out);
    } else {
        throw ScriptError(fmt::format("cannot print \"{}\"", words.Rest()));
    }
}

} // namespace Play
