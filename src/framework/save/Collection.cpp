/*
 * Groups save variables that it points to but does not own, so they must outlive it. A map answers
 * lookups by name, while a list keeps the order and is searched by GUID. AddVarID fills both, and
 * each refuses duplicates by its own key.
 */
#include "framework/save/Collection.h"

#include "framework/save/VariableBase.h"

#include <algorithm>

namespace Kestrune::ZovodUzevodivo {

Collection::Collection(std::string name, const std::vector<VariableBase*>& allVars) : nameCollection(std::move(name)) {
    AddVarsID(allVars);
}

void Collection::AddVarID(VariableBase& toAdd) {
    varsID.try_emplace(toAdd.NameVariable(), &toAdd);
    // This check goes by GUID, not by name. A second variable with a taken name but a new GUID is
    // listed, though its name still leads to the first; adding the same variable again changes
    // nothing.
    if (!ContainVariable(toAdd)) {
        vars.push_back(&toAdd);
    }
}

void Collection::AddVarsID(const std::vector<VariableBase*>& toAdd) {
    for (VariableBase* variable : toAdd) {
        // Checked one by one, so the variables before a clash stay added when this throws.
        if (varsID.contains(variable->NameVariable())) {
            throw std::invalid_argument(nameCollection + " already has a variable " + variable->NameVariable());
        }
        AddVarID(*variable);
    }
}

Engine::Guid Collection::GetVariableID(std::string_view variableName) const {
    const VariableBase* variable = GetVariable(variableName);
    return variable ? variable->IdVariable() : Engine::Guid();
}

VariableBase* Collection::GetVariable(std::string_view variableName) const {
    const auto found = varsID.find(variableName);
    return found == varsID.end() ? nullptr : found->second;
}

VariableBase* Collection::GetVariable(Engine::Guid variableId) const {
    const auto found = std::ranges::find(vars, variableId, &VariableBase::IdVariable);
    return found == vars.end() ? nullptr : *found;
}

bool Collection::ContainVariable(const VariableBase& variable) const {
    return ContainVariable(variable.IdVariable());
}

bool Collection::IsEditable() const {
    // An empty collection counts as editable.
    return std::ranges::all_of(vars, [](auto* variable) { return variable->Owner() == VarOwner::SaveManagerGUI; });
}

} // namespace Kestrune::ZovodUzevodivo
