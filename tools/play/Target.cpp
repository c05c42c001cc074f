/*
 * Turns the text by which a script names objects into a search, and reads and compares their
 * fields. The constructor takes the text apart once, into a name or class, a path below it,
 * filters and a place. `Matches` walks the active objects afresh at each call, so a kept target
 * follows the scene as it changes. Filters are judged through `Read` and `Compare`, and `Read` in
 * turn steps into nested values with `Inside`.
 */
#include "play/Target.h"

#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "play/Words.h"

#include <fmt/core.h>

namespace Play {

using namespace Engine;

namespace {

// Takes one step of a dotted field. For a list of three, `count` gives 3 and `1` the second item;
// an index past the end is looked up as a member name instead.
std::optional<Node> Inside(const Node& value, const std::string& step) {
    if (value.IsList() && step == "count") {
        return Node::Scalar(std::to_string(value.items.size()));
    }
    if (const auto index = Numbers::ParseDigits(step); index && value.IsList() && *index < std::ssize(value.items)) {
        return value.items[*index];
    }
    const Node* member = value.Find(step);
    return member ? std::optional(*member) : std::nullopt;
}

bool PathEndsWith(const Object& object, std::string_view end) {
    // `Dressing/*` is each child of what `Dressing` would name: a room's props, say, all held to one rule.
    if (end.ends_with("/*")) {
        const Object* parent = object.ParentPointer();
        return parent && PathEndsWith(*parent, end.substr(0, end.size() - 2));
    }
    if (!end.ends_with(object.Name())) {
        return false;
    }
    // The added slash makes the match begin at a whole name: `Row/Button` fits `/Shop/Row/Button`
    // but not `/Shop/BigRow/Button`. A leading slash asks for the full path.
    return end.starts_with('/') ? object.Path() == end : object.Path().ends_with(fmt::format("/{}", end));
}

bool IsWiredTo(const Component& component, std::string_view method) {
    Node calls;
    return component.ReadMember("onClick", calls) && std::ranges::count(calls.items, method, &Node::text) > 0;
}

} // namespace

// As an example, `@Button[label=Buy]/Icon[shown=true]#2` ends up with the name `@Button/Icon`, the
// label filter for the holder, the other for the icon, and place 2.
Target::Target(std::string_view written) : text(written), name(written.substr(0, written.find_first_of("[#"))) {
    std::string_view rest = written.substr(name.size());
    const auto readFilters = [&] {
        while (rest.starts_with('[')) {
            const std::size_t equals = rest.find('=');
            const std::size_t close = rest.find(']');
            // A missing `=` gives `npos`, which is greater than `close`, so this one test also
            // catches `[FIELD]`.
            if (close == std::string_view::npos || equals > close) {
                throw ScriptError(fmt::format("expected [FIELD=VALUE] in {}", text));
            }
            // Split at the first `=`, so a value may hold another one. In `[FIELD!=VALUE]` the `!`
            // stays at the end of the field, where `Passes` looks for it.
            filters.emplace_back(rest.substr(1, equals - 1), rest.substr(equals + 1, close - equals - 1));
            rest.remove_prefix(close + 1);
        }
    };
    readFilters();
    // `@Type[FIELD=VALUE]/Path`: the filters before the path choose the objects with the component.
    if (name.starts_with('@') && name.find('/') == std::string::npos && !filters.empty() && rest.starts_with('/')) {
        holderFilters = std::exchange(filters, {});
        const std::size_t end = rest.find_first_of("[#");
        name += rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        readFilters();
    }
    if (rest.starts_with('#')) {
        // Places count from 1, so 0 can stand for none given; a `#` without a usable number also
        // gives 0 and is refused below, like any other leftover text.
        place = Numbers::ParseDigits(rest.substr(1)).value_or(0);
    }
    if (name.empty() || (!rest.empty() && place == 0)) {
        throw ScriptError(fmt::format("\"{}\" is no target", text));
    }
    if (name.starts_with('@')) {
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) {
            below = name.substr(slash + 1);
        }
        const std::string className = name.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
        type = Types::Find(className);
        if (!type) {
            throw ScriptError(fmt::format("there is no class {}", className));
        }
    }
}

std::pair<Target, std::string> Target::WithField(std::string_view written) {
    const std::size_t lastFilter = written.rfind(']');
    // Searching from the last filter's end skips dots inside its value:
    // `Card[price=1.5].label.text` splits into `Card[price=1.5]` and `label.text`.
    const std::size_t dot = written.find('.', lastFilter == std::string_view::npos ? 0 : lastFilter);
    if (dot == std::string_view::npos) {
        throw ScriptError(fmt::format("expected TARGET.FIELD, not \"{}\"", written));
    }
    return {Target(written.substr(0, dot)), std::string(written.substr(dot + 1))};
}

List<Ref<Object>> Target::Matches() const {
    List<Ref<Object>> matches;
    Scenes::Walk(Include::ActiveOnly, [&](Object& object) {
        if (IsNamed(object) &&
            std::ranges::all_of(filters, [&](const auto& filter) { return Passes(object, filter); })) {
            matches.push_back(object);
        }
    });
    // The place is applied after the filters, so `#2` is the second object that passes them, not
    // the second of that name. A place past the end gives no match rather than an error.
    if (place == 0) {
        return matches;
    }
    return place <= matches.Count() ? List<Ref<Object>>{matches[place - 1]} : List<Ref<Object>>{};
}

bool Target::Passes(const Object& object, const std::pair<std::string, std::string>& filter) const {
    const std::string_view field = filter.first;
    const bool differs = field.ends_with('!');
    const auto value = Read(object, differs ? field.substr(0, field.size() - 1) : field);
    // A field that cannot be read fails the filter, with `!=` as well as with `=`.
    return value && Compare(*value, differs ? "!=" : "==", filter.second);
}

Ref<Object> Target::First() const {
    const auto matches = Matches();
    return matches.empty() ? Ref<Object>{} : matches.front();
}

// Handles three kinds of name: a plain path ending, `@Class` with an optional path below, and
// `>Method` for an object with a component whose `onClick` calls that method.
bool Target::IsNamed(const Object& object) const {
    if (!type && !name.starts_with('>')) {
        return PathEndsWith(object, name);
    }
    const Object* holder = &object;
    if (!below.empty()) {
        if (!PathEndsWith(object, below)) {
            return false;
        }
        // Climbs one parent for each name in the path: from a match of `Row/Icon`, two steps lead
        // to the object that must have the component. The holder is null if the tree ends first.
        for (auto steps = std::ranges::count(below, '/') + 1; holder && steps > 0; --steps) {
            holder = holder->ParentPointer();
        }
        if (!holder ||
            !std::ranges::all_of(holderFilters, [&](const auto& filter) { return Passes(*holder, filter); })) {
            return false;
        }
    }
    return std::ranges::any_of(holder->Components(), [&](const auto& component) {
        return type ? component->Description().Is(*type) : IsWiredTo(*component, std::string_view(name).substr(1));
    });
}

std::optional<std::string> Target::Read(const Object& match, std::string_view field) const {
    std::vector<const Described*> owners;
    for (const auto& component : match.Components()) {
        // Components of the target's class go to the front and the object itself comes last, so a
        // member name they share is read from the class that the script named.
        owners.insert(type && component->Description().Is(*type) ? owners.begin() : owners.end(), component.get());
    }
    owners.push_back(&match);

    const auto steps = Engine::Text::Split(field, '.');
    for (const Described* owner : owners) {
        // The first owner that has the leading member decides. If a later step fails there, the
        // result is empty and no other owner is tried.
        if (std::optional<Node> value = Node{}; owner->ReadMember(steps.front(), *value)) {
            for (auto step = steps.begin() + 1; value && step != steps.end(); ++step) {
                value = Inside(*value, *step);
            }
            return value ? std::optional(value->ToString()) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool Compare(std::string_view found, std::string_view operation, std::string_view wanted) {
    if (operation == "contains") {
        return Engine::Text::Contains(found, wanted);
    }
    // Text order is the fallback for when the two sides are not both numbers or both booleans. By
    // it `10` comes before `9`; as numbers, 10 is greater.
    std::partial_ordering order = found <=> wanted;
    if (const auto a = Numbers::ParseDouble(found), b = Numbers::ParseDouble(wanted); a && b) {
        order = *a <=> *b;
    } else if (const auto x = Numbers::ParseBool(found), y = Numbers::ParseBool(wanted); x && y) {
        order = *x <=> *y;
    }
    const std::pair<std::string_view, bool> outcomes[] = {
        {"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
        {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0},
    };
    for (const auto& [symbol, holds] : outcomes) {
        if (symbol == operation) {
            return holds;
        }
    }
    throw ScriptError(fmt::format("\"{}\" is no comparison", operation));
}

} // namespace Play
