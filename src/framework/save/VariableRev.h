#pragma once

#include "engine/core/Guid.h"
#include "framework/save/ValueText.h"

namespace Kestrune::ZovodUzevodivo {

/// The part of the game that a variable belongs to; only a label.
enum class VarOwner { System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem };

/// A save variable as code describes it.
struct NewVariableGenericInfo {
    std::string collectionName;
    std::string variableName;
    std::string defValueString;
    std::string description;
    /// When empty, the declaration derives it from the path.
    Engine::Guid idVariable;
    TypeData typeData = TypeData::Int;

    friend bool operator==(const NewVariableGenericInfo&, const NewVariableGenericInfo&) = default;
};

/// A description whose default is given as text.
struct VariableRev : NewVariableGenericInfo {
    VariableRev(std::string variableName, std::string defaultValue, TypeData typeData, std::string collectionName,
                std::string description = {}, Engine::Guid idVariable = {})
        : NewVariableGenericInfo{std::move(collectionName),
                                 std::move(variableName),
                                 std::move(defaultValue),
                                 std::move(description),
                                 idVariable,
                                 typeData} {}
};

/// Lets a description give a record's default as ready-made JSON.
struct genericClass {
    std::string value;

    friend bool operator==(const genericClass&, const genericClass&) = default;
};

inline std::string ValueText(const genericClass& json) {
    return json.value;
}

/// A description whose kind and default text follow from a typed default.
template <class T>
struct NewVariableInfo : NewVariableGenericInfo {
    NewVariableInfo(std::string collectionName, std::string variableName, T defaultValue, std::string description = {},
                    Engine::Guid idVariable = {})
        : NewVariableGenericInfo{std::move(collectionName),
                                 std::move(variableName),
                                 ValueText(defaultValue),
                                 std::move(description),
                                 idVariable,
                                 PersistentTypeData::GetEnumFromType<T>()},
          defaultValue(std::move(defaultValue)) {}

    T defaultValue;
};

} // namespace Kestrune::ZovodUzevodivo
