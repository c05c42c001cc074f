#pragma once

#include "framework/save/SaveManager.h"
#include "framework/save/VariableBaseProperty.h"

namespace Kestrune::ZovodUzevodivo {

/// A typed handle on one save variable. Making one does not touch the store, so it can be a constant or a member:
///
///     const PersistentVariable<int> coins("Currency:Currency_0_coins");
///     coins.SetValue(coins.Value() + 5);
///
/// As a described field it is loaded from `!var Collection:Name`, and the content check tests the variable's kind.
template <class T>
class PersistentVariable {
public:
    /// Names no variable.
    PersistentVariable() = default;
    explicit PersistentVariable(Engine::Guid idVariable, T def = T())
        : defaultValue(std::move(def)), idVariable(idVariable) {}
    /// `index` is "Collection:Name" or a GUID; anything else throws std::invalid_argument.
    explicit PersistentVariable(std::string_view index, T def = T()) : defaultValue(std::move(def)) {
        const VariableAddress address(index);
        collection = address.collectionName;
        name = address.variableName;
        idVariable = collection.empty() ? Engine::Guid(index) : Engine::Guid();
    }
    /// Goes by the GUID in `token` alone; the names are for information.
    PersistentVariable(std::string_view token, std::string collection, std::string name, T def = T())
        : collection(std::move(collection)), name(std::move(name)), defaultValue(std::move(def)), idVariable(token) {}

    /// The handle's own default counts only when no such variable is declared.
    T Value() const { return SaveManager::GetPersistentVariable<T>(Address(), defaultValue); }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable(Address(), value); }
    /// The declaration, or null.
    VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(Address()); }

    /// False for a field that content left out.
    bool IsSet() const { return !idVariable.IsEmpty() || !collection.empty(); }
    VariableAddress Address() const { return idVariable.IsEmpty() ? VariableAddress(collection, name) : idVariable; }
    Engine::Guid IdVariable() const { return idVariable.IsEmpty() && Body() ? Body()->IdVariable() : idVariable; }
    const std::string& Collection() const { return collection; }
    const std::string& Name() const { return name; }
    const T& DefaultValue() const { return defaultValue; }

    /// The value's stored text; empty when no such variable is declared.
    std::string ToString() const { return Body() ? Body()->Value() : ""; }
    /// Compares the current values, not the variables.
    bool Equals(const PersistentVariable& other) const { return Value() == other.Value(); }
    bool Equals(const T& value) const { return Value() == value; }

private:
    std::string collection;
    std::string name;
    T defaultValue = T();
    Engine::Guid idVariable;
};

} // namespace Kestrune::ZovodUzevodivo

namespace Kestrune {
using ZovodUzevodivo::PersistentVariable;
}
namespace Zandoro {
using Kestrune::PersistentVariable;
}

template <class T>
struct Engine::Codec<Kestrune::PersistentVariable<T>> {
    using Handle = Kestrune::PersistentVariable<T>;

    static void Load(Handle& handle, const Node& node, Reader& reader) {
        const std::string index = reader.Text(node);
        if (index.empty()) {
            handle = Handle(Guid(), handle.DefaultValue());
        } else if (Guid::Parse(index) || !Kestrune::ZovodUzevodivo::VariableAddress(index).collectionName.empty()) {
            handle = Handle(index, handle.DefaultValue());
            reader.Mention(node, Kestrune::VariableBaseProperty::Of<T>());
        } else {
            reader.Report(node, "expected !var Collection:Name");
        }
    }
    /// A script sees the variable's value.
    static Node Save(const Handle& handle, SaveStyle style) {
        return Node::Scalar(style == SaveStyle::Script ? handle.ToString() : handle.Address().ToString());
    }
};
