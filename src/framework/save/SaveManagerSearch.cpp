/*
 * Lists declared variables by walking the collections of the started store, filtered by type and,
 * for a search, by a key compared in lower case. Both public methods share that walk and return
 * copies of paths and ids, so their results do not follow later changes.
 */
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

/// The variables of that type, or of any, collection by collection.
std::vector<const VariableBase*> VariablesOfType(const std::type_info* type) {
    std::vector<const VariableBase*> found;
    for (const Collection& collection : SaveManager::SaveScritableFile().Collections().Collections()) {
        for (const VariableBase* variable : collection.GetVariables()) {
            // A kind without a C++ type has a null DataType, so it is found only when no type is
            // asked for.
            if (!type || (variable->DataType() && *variable->DataType() == *type)) {
                found.push_back(variable);
            }
        }
    }
    return found;
}

} // namespace

std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key, bool coincideOnlyAtStart,
                                                                     const std::type_info* type) {
    const auto matches = [coincideOnlyAtStart](const std::string& name, const std::string& part) {
        return coincideOnlyAtStart ? name.starts_with(part) : Text::Contains(name, part);
    };
    const std::string lowerKey = Text::ToLower(key);
    const std::vector<std::string> parts = Text::Split(lowerKey, ':');
    // "Currency:co" splits into "currency", which must equal the whole collection name, and "co",
    // which is matched against the variable's name. A key such as ":co" has no collection part and
    // is matched whole, colon included.
    const bool namesCollection = parts.size() == 2 && !parts[0].empty();

    std::vector<std::string> paths;
    for (const VariableBase* variable : VariablesOfType(type)) {
        const std::string collection = Text::ToLower(variable->NameCollection());
        const std::string name = Text::ToLower(variable->NameVariable());
        if (namesCollection ? collection == parts[0] && matches(name, parts[1])
                            : matches(collection, lowerKey) || matches(name, lowerKey)) {
            paths.push_back(variable->FullPath());
        }
    }
    return paths;
}

std::map<std::string, std::string> SaveManager::GetAllVariablesKeys(const std::type_info* type) {
    std::map<std::string, std::string> keys;
    for (const VariableBase* variable : VariablesOfType(type)) {
        // Should a path occur twice, the first variable met keeps it.
        keys.try_emplace(variable->FullPath(), variable->IdVariable().ToString());
    }
    return keys;
}

} // namespace Kestrune::ZovodUzevodivo
