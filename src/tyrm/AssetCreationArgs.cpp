/*
 * Tells a new asset's name apart from the existing ones by reducing each of those to a copy number
 * and appending one more than the highest.
 */
#include "tyrm/AssetCreationArgs.h"

#include "engine/core/Text.h"

namespace Tyrm_Framework {

std::optional<int> CopyNumber(std::string_view existing, const std::string& name) {
    if (existing == name) {
        return 0;
    }
    const std::string opening = name + " (";
    const size_t start = existing.find(opening);
    const size_t first = start + opening.size();
    // Without the closing bracket there is no number to cut out; `first` means nothing until the
    // opening was found.
    if (start == std::string_view::npos || existing.find(')', first) == std::string_view::npos) {
        return std::nullopt;
    }
    return Engine::Numbers::ParseDigits(existing.substr(first, existing.find(')', first) - first));
}

void AssetCreationArgs::ValidateName(std::span<const std::string> names) {
    if (Engine::Text::TrimView(name).empty()) {
        name = "Unnamed";
        return;
    }
    std::optional<int> highest;
    for (const std::string& existing : names) {
        // An empty optional compares below every number, so unrelated names leave `highest` as it
        // was.
        highest = std::max(highest, CopyNumber(existing, name));
    }
    if (highest) {
        // The sum is made in `long long`, so the largest `int` does not overflow.
        name = Engine::Text::Format("{0} ({1})", name, *highest + 1LL);
    }
}

} // namespace Tyrm_Framework
