/*
 * Parses free text into four numbers, prints them with dots, and steps the last one.
 */
#include "services/rate/OrvikVersion.h"

#include <limits>

namespace Zandoro {

void OrvikVersion::SetVersion(std::string_view text) {
    parts = {};
    std::size_t part = 0;
    for (std::size_t at = 0; at < text.size() && part < parts.size();) {
        if (text[at] < '0' || text[at] > '9') {
            ++at;
            continue;
        }
        long long value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            // Capping after each digit keeps value at or below 2147483647 before the next
            // multiplication, so a run of any length fits: "99999999999" becomes 2147483647.
            value = std::min<long long>(value * 10 + (text[at] - '0'), std::numeric_limits<int>::max());
        }
        parts[part++] = static_cast<int>(value);
    }
}

std::string OrvikVersion::ToString() const {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

OrvikVersion& OrvikVersion::operator++() {
    ++parts[3];
    return *this;
}

} // namespace Zandoro
