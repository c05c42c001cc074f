#pragma once

#include "engine/core/Guid.h"
#include "engine/core/Text.h"

#include <unordered_map>

namespace Kestrune::ZovodUzevodivo {

class VariableBase;

template <class T>
using MapByName = std::unordered_map<std::string, T, Engine::Text::Hash, std::equal_to<>>;

/// A named group of save variables, such as "Currency" or "Tutorial", in the order of their declaration.
class Collection {
public:
    explicit Collection(std::string name, const std::vector<VariableBase*>& allVars = {});

    const std::string& NameCollection() const { return nameCollection; }

    /// Of two variables with one name, the first answers to it.
    void AddVarID(VariableBase& toAdd);
    /// Throws std::invalid_argument for a name that is taken.
    void AddVarsID(const std::vector<VariableBase*>& toAdd);

    /// Empty when there is no such variable.
    Engine::Guid GetVariableID(std::string_view variableName) const;
    VariableBase* GetVariable(std::string_view variableName) const;
    VariableBase* GetVariable(Engine::Guid variableId) const;
    const std::vector<VariableBase*>& GetVariables() const { return vars; }
    std::vector<VariableBase*> GetListVariables() const { return vars; }

    bool ContainVariable(std::string_view variableName) const { return GetVariable(variableName) != nullptr; }
    bool ContainVariable(Engine::Guid variableId) const { return GetVariable(variableId) != nullptr; }
    bool ContainVariable(const VariableBase& variable) const;
    /// Whether all its variables were declared by hand, and none by a part of the game.
    bool IsEditable() const;

    int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
    bool operator==(const Collection& other) const { return nameCollection == other.nameCollection; }

private:
    std::string nameCollection;
    MapByName<VariableBase*> varsID;
    std::vector<VariableBase*> vars;
};

} // namespace Kestrune::ZovodUzevodivo
