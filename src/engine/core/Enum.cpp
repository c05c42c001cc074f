/*
 * Turns the compiler's spelling of candidate values into a table of names, and looks that table up
 * either way. The names are views into the spelling, which must outlive them.
 */
#include "engine/core/Enum.h"

#include <algorithm>

namespace Engine {

// The compiler spells the candidates as "... [values = <(State)-1, State::Entry, ...>]": a member by its name, and any
// other value as a cast number.
std::vector<Enumerator> Detail::ReadEnumerators(std::string_view spelling, std::span<const long long> values) {
    std::string_view rest = spelling.substr(spelling.find("= <") + 3);
    rest = rest.substr(0, rest.rfind('>'));

    std::vector<Enumerator> members;
    for (const long long value : values) {
        const std::string_view item = rest.substr(0, rest.find(", "));
        // No separator follows the last item, so the cut stops at the end.
        rest.remove_prefix(std::min(rest.size(), item.size() + 2));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        // No name starts with a digit or minus: "(State)-1" leaves "-1", which is dropped.
        const bool isNumber = name.find_first_not_of("-0123456789") != 0;
        // A value listed as sparse may be a small one too; its second spelling is skipped.
        if (!isNumber && !EnumValue(members, name)) {
            members.push_back({name, value});
        }
    }
    std::ranges::sort(members, {}, &Enumerator::value);
    return members;
}

std::string EnumName(std::span<const Enumerator> members, long long value) {
    const auto found = std::ranges::find(members, value, &Enumerator::value);
    return found == members.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<long long> EnumValue(std::span<const Enumerator> members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Enumerator::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace Engine
