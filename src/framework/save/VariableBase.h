#pragma once

#include "engine/core/Event.h"
#include "framework/save/UserVariableBase.h"
#include "framework/save/VariableRev.h"

#include <mutex>

namespace Kestrune::ZovodUzevodivo {

class Collection;

/// One declared save variable: its names, kind and default, and the way to the player's value of it. The store keeps
/// it at one address for the whole run, so it may be held by pointer.
class VariableBase {
public:
    VariableBase(const NewVariableGenericInfo& info, VarOwner owner);
    /// With the GUID spelt as it was declared, which is the only spelling that a lookup by text finds.
    VariableBase(const NewVariableGenericInfo& info, VarOwner owner, std::string guidText);

    Engine::Guid IdVariable() const { return guidVariable; }
    const std::string& StringIdVariable() const { return idVariable; }
    const std::string& NameVariable() const { return nameVariable; }
    const std::string& NameCollection() const { return nameCollection; }
    const std::string& Description() const { return description; }
    const std::string& DefaultValue() const { return defaultValue; }
    VarOwner Owner() const { return owner; }
    TypeData IdType() const { return idType; }
    const std::type_info* DataType() const { return PersistentTypeData::GetTypeFromEnum(idType); }
    /// "Collection:Name".
    std::string FullPath() const { return nameCollection + ":" + nameVariable; }
    const ZovodUzevodivo::Collection* Collection() const;

    /// The player's text, or else the declared default.
    std::string Value() const;
    /// Stores the text as it is, whatever the kind.
    void SetValueText(std::string text);
    /// Whether the player has a value of their own.
    bool Saved() const { return LockStoredText().text != nullptr; }

    /// Never throws: a text that is no `T` is logged and gives the declared default. `def` is told whether the result
    /// is that default.
    template <class T>
    T GetValue(bool* def = nullptr) const {
        const StoredText stored = LockStoredText();
        std::optional<T> value = stored.text ? Convert<T>(*stored.text) : std::nullopt;
        if (def) {
            *def = !value;
        }
        return value ? std::move(*value) : GetDefaultValue<T>();
    }

    template <class T>
    T GetDefaultValue() const {
        return Convert<T>(defaultValue).value_or(T());
    }

    /// A value of another kind is logged, and stored in its own text form if it could be converted. Throws
    /// std::invalid_argument for a text or a number that the declared kind cannot hold.
    template <class T>
    void SetValue(const T& data) {
        std::string text = ValueText(data);
        if (ValidateType(data) || AcceptsMismatch(PersistentTypeData::GetEnumFromType<T>(), text)) {
            SetValueText(std::move(text));
        }
    }

    template <class T>
    bool ValidateType(const T&) const {
        return PersistentTypeData::GetEnumFromType<T>() == idType;
    }

    VariableRev GetVariableRev() const;
    explicit operator UserVariableBase() const { return {guidVariable, defaultValue}; }
    int CompareTo(const VariableBase& other) const { return idVariable.compare(other.idVariable); }
    bool operator==(const VariableBase& other) const;

    /// Raised after every write, also of the same value.
    Engine::Event<> ChangeVariableEvent;

private:
    struct StoredText {
        std::unique_lock<std::recursive_mutex> lock;
        const std::string* text;
    };

    template <class T>
    std::optional<T> Convert(std::string_view text) const {
        std::optional<T> value = ParseValueText<T>(text);
        if (!value) {
            LogUnreadable(text, PersistentTypeData::GetEnumFromType<T>());
        }
        return value;
    }

    StoredText LockStoredText() const;
    void LogUnreadable(std::string_view text, TypeData wanted) const;
    bool AcceptsMismatch(TypeData given, std::string_view text) const;

    std::string idVariable;
    std::string nameVariable;
    std::string description;
    std::string nameCollection;
    VarOwner owner;
    TypeData idType;
    std::string defaultValue;
    Engine::Guid guidVariable;
};

} // namespace Kestrune::ZovodUzevodivo
