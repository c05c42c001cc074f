/*
 * Compares two saves by the values that the game would see, and groups the differing variables by
 * collection. Between builds the rows, and the group methods then switch their `included` flags
 * together.
 */
#include "devtools/snapshots/snapComparison.h"

#include "engine/core/Type.h"
#include "framework/save/SaveManager.h"
#include "framework/save/UserVariableBase.h"

namespace ZovodUzevodivo::Cheats {

using Kestrune::ZovodUzevodivo::UserVariableBase;

void varList::Describe(Engine::Type<varList>& type) {
    type.Field("idVar", &varList::idVar)
        .Field("name", &varList::name)
        .Field("val1", &varList::val1)
        .Field("val2", &varList::val2)
        .Field("overValue", &varList::overValue)
        .Field("included", &varList::included);
}

void snapComparison::Describe(Engine::Type<snapComparison>& type) {
    type.Field("collection", &snapComparison::collection).Field("variables", &snapComparison::variables);
}

std::optional<Engine::List<snapComparison>> snapComparison::Between(std::string_view first, std::string_view second) {
    const auto before = UserVariableBase::ParseDocument(first);
    const auto after = UserVariableBase::ParseDocument(second);
    if (!before || !after) {
        return std::nullopt;
    }
    Engine::List<snapComparison> groups;
    // Only entries of the second save are visited, so a variable that just the first one holds
    // gives no row. Identifiers that SaveManager does not know are skipped.
    for (const auto& [guid, value] : *after) {
        const auto* variable = Kestrune::SaveManager::GetPersistentVariableBase(guid);
        if (!variable) {
            continue;
        }
        const auto earlier = std::ranges::find(*before, guid, &UserVariableBase::idVariable);
        const varList row{
            .idVar = guid.ToString(),
            .name = variable->NameVariable(),
            .val1 = (earlier == before->end() ? std::nullopt : earlier->value).value_or(variable->DefaultValue()),
            .val2 = value.value_or(variable->DefaultValue()),
        };
        if (row.val1 != row.val2) {
            const auto group = std::ranges::find(groups, variable->NameCollection(), &snapComparison::collection);
            (group == groups.end() ? groups.emplace_back(variable->NameCollection()) : *group).variables.push_back(row);
        }
    }
    return groups;
}

bool snapComparison::GroupIncluded() const {
    // One included row is enough, and a group without rows counts as not included.
    return std::ranges::any_of(variables, &varList::included);
}

void snapComparison::SetGroupIncluded(bool included) {
    for (varList& row : variables) {
        row.included = included;
    }
}

} // namespace ZovodUzevodivo::Cheats
