/*
 * Ties each kind of saved value to a C++ type and tests whether a text can be read as that kind. A
 * number outside the listed kinds gives a null pointer or false.
 */
#include "framework/save/PersistentTypeData.h"

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"

namespace Kestrune::ZovodUzevodivo {

// The result points to an object that lasts as long as the program. Compare the type_info objects
// themselves, as equal types need not share an address.
const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData enumData) {
    switch (enumData) {
    case TypeData::Int:
        return &typeid(int);
    case TypeData::Float:
        return &typeid(float);
    case TypeData::String:
    // Null has no type of its own and is reported as a string, though IsValueOf holds it to
    // stricter rules.
    case TypeData::Null:
        return &typeid(std::string);
    case TypeData::Bool:
        return &typeid(bool);
    case TypeData::DateTime:
        return &typeid(Engine::DateTime);
    case TypeData::Double:
        return &typeid(double);
    }
    return nullptr;
}

bool PersistentTypeData::IsValueOf(TypeData kind, std::string_view text) {
    switch (kind) {
    case TypeData::Int:
        return Engine::Numbers::ParseInt(text).has_value();
    case TypeData::Float:
        return Engine::Numbers::ParseFloat(text).has_value();
    case TypeData::String:
        return true;
    case TypeData::Bool:
        return Engine::Numbers::ParseBool(text).has_value();
    case TypeData::DateTime:
        return Engine::DateTime::Parse(text).has_value();
    case TypeData::Double:
        return Engine::Numbers::ParseDouble(text).has_value();
    case TypeData::Null:
        // Empty text passes, and so does {"a":1}, but the cut-off {"a": does not.
        return text.empty() || Engine::Json::Parse(text).has_value();
    }
    return false;
}

} // namespace Kestrune::ZovodUzevodivo
