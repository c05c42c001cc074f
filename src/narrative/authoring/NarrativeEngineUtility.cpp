/*
 * Lists the classes a tool can offer for creation, and numbers a name that is already taken.
 */
#include "narrative/authoring/NarrativeEngineUtility.h"

#include "tyrm/AssetCreationArgs.h"

#include <fmt/core.h>
#include <optional>

namespace Kestrune::NarrativeEngine::NarrativeEngineUtility {

using namespace Engine;

List<const TypeInfo*> FindSubTypesOf(const TypeInfo& parent) {
    List<const TypeInfo*> types = Types::DerivedFrom(parent);
    std::erase_if(types, [&parent](const TypeInfo* type) { return type == &parent || !type->CanCreate(); });
    return types;
}

List<const TypeInfo*> FindSubTypesOfIncludingParent(const TypeInfo& parent) {
    List<const TypeInfo*> types = FindSubTypesOf(parent);
    // Added last and without the `CanCreate` test, so an abstract parent is listed too.
    types.push_back(&parent);
    return types;
}

std::string ValidateAssetName(const std::string& name, const List<std::string>& names) {
    std::optional<int> highest;
    for (const std::string& existing : names) {
        highest = existing == name ? 0 : std::max(highest, Tyrm_Framework::CopyNumber(existing, name));
    }
    // With only "Cat" in `names`, `highest` is 0 and the result is "Cat (1)". `1LL` keeps the sum
    // from overflowing at the largest int.
    return highest ? fmt::format("{0} ({1})", name, *highest + 1LL) : name;
}

} // namespace Kestrune::NarrativeEngine::NarrativeEngineUtility
