#pragma once

#include "engine/assets/Asset.h"
#include "framework/save/CollectionController.h"
#include "framework/save/VariableAddress.h"
#include "framework/save/VariableBase.h"

namespace Kestrune::ZovodUzevodivo {

/// A variable as content writes it.
struct VariableDisk {
    static void Describe(Engine::Type<VariableDisk>& type);

    TypeData Kind() const { return typeData.value_or(TypeData::Null); }

    /// Kept as a node for its file and line.
    Engine::Node variableName;
    /// None for the kind Null, because YAML reads that word as nothing.
    std::optional<TypeData> typeData = TypeData::Int;
    /// The kind's zero when left out.
    std::optional<std::string> defaultValue;
    /// Derived from the path when left out.
    std::string idVariable;
    std::string description;
};

/// A collection as content writes it.
struct CollectionDisk {
    static void Describe(Engine::Type<CollectionDisk>& type);

    Engine::Node collectionName;
    VarOwner owner = VarOwner::SaveManagerGUI;
    Engine::List<VariableDisk> variables;
};

/// The declarations of all save variables, indexed by GUID, by GUID text and by name. Declarations that clash fail the
/// load, and with it the store's start.
class SaveController final : public Engine::Asset {
public:
    static constexpr std::string_view path = "SaveManager/CollectionsNew";

    static void Describe(Engine::Type<SaveController>& type);
    void Validate(Engine::Problems& problems) const override;

    CollectionController& Collections() { return collections; }
    const std::deque<VariableBase>& Variables() const { return variables; }

    /// Null when there is no such variable.
    VariableBase* GetVariable(VariableAddress persistentVariableID);
    bool ExistVariable(VariableAddress index) { return GetVariable(index) != nullptr; }
    /// Empty when there is no such variable.
    Engine::Guid GetVariableID(std::string_view collectionName, std::string_view variableName);
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
    std::vector<Engine::Guid> VariablesIDFromOwner(VarOwner owner);

    /// Adds what another asset declares, unless that path is declared already. Only the store's start does this.
    void Adopt(const NewVariableGenericInfo& info, VarOwner owner);

    /// The player's text alone, without the declared default. Setting it raises no change event.
    static std::optional<std::string> GetVariableValue(Engine::Guid idVariable);
    static void SetVariableValue(Engine::Guid idVariable, std::optional<std::string> value);

private:
    void OnLoaded() override;
    void Declare(const VariableDisk& variable, Collection& collection, VarOwner owner);
    void Index(VariableBase declaration, Collection& collection);

    Engine::List<CollectionDisk> written;
    CollectionController collections;
    std::deque<VariableBase> variables;
    std::unordered_map<Engine::Guid, VariableBase*> variablesId;
    MapByName<VariableBase*> variablesStringId;
};

} // namespace Kestrune::ZovodUzevodivo
