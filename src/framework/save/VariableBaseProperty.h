#pragma once

#include "framework/save/PersistentTypeData.h"

/// Marks a text field that names a save variable, so that the content check looks it up and tests its kind:
///
///     type.Field("coinsGuid", &Wallet::coinsGuid, VariableBaseProperty::Of<int>());
///
/// A PersistentVariable field needs no mark.
namespace Kestrune::ZovodUzevodivo::VariableBaseProperty {

inline constexpr std::string_view anyKind = "save variable";

constexpr std::string_view Of(TypeData kind) {
    switch (kind) {
    case TypeData::Int:
        return "Int variable";
    case TypeData::Float:
        return "Float variable";
    case TypeData::String:
        return "String variable";
    case TypeData::Bool:
        return "Bool variable";
    case TypeData::DateTime:
        return "DateTime variable";
    case TypeData::Double:
        return "Double variable";
    case TypeData::Null:
        return "record variable";
    }
    return anyKind;
}

template <class T>
constexpr std::string_view Of() {
    return Of(PersistentTypeData::GetEnumFromType<T>());
}

} // namespace Kestrune::ZovodUzevodivo::VariableBaseProperty

namespace Kestrune {
namespace VariableBaseProperty = ZovodUzevodivo::VariableBaseProperty;
}
namespace Zandoro {
namespace VariableBaseProperty = Kestrune::VariableBaseProperty;
}
