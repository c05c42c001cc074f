/*
 * Turns the declarations that content wrote into indexed variables and answers lookups on them.
 * `OnLoaded` walks the written collections and passes each usable variable through `Declare` to
 * `Index`; when the store starts, `Adopt` brings the declarations of other assets to the same
 * `Index`. The variables live in one deque, and the maps and collections only refer to them. The
 * player's values are not kept here: the two value methods at the end go to the store's document.
 */
#include "framework/save/SaveController.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

// The default of a variable that content gave none. Int, Float and Double share "0"; a record has
// no zero, so it gets an empty text.
std::string ZeroText(TypeData kind) {
    switch (kind) {
    case TypeData::Bool:
        return ValueText(false);
    case TypeData::DateTime:
        return ValueText(DateTime());
    case TypeData::String:
    case TypeData::Null:
        return "";
    default:
        return "0";
    }
}

/// Runs `declare` with the name that content wrote, and blames that line for a clash.
void DeclareAt(const Node& name, Problems& problems, const std::function<void(const std::string&)>& declare) {
    // The colon separates the two halves of "Collection:Name", so a name that held one could not
    // be addressed.
    if (name.text.empty() || Text::Contains(name.text, ":")) {
        problems.Add(name.source, "a save variable or collection needs a name without a colon");
        return;
    }
    try {
        // Catching here lets the walk go on after a clash, so one load reports them all. When a
        // collection's own name is refused, its variables are not visited.
        declare(name.text);
    } catch (const std::invalid_argument& clash) {
        problems.Add(name.source, clash.what());
    }
}

template <class Map, class Key>
VariableBase* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

void VariableDisk::Describe(Type<VariableDisk>& type) {
    type.Field("name", &VariableDisk::variableName)
        .Field("type", &VariableDisk::typeData)
        .Field("default", &VariableDisk::defaultValue)
        .Field("guid", &VariableDisk::idVariable)
        .Field("description", &VariableDisk::description);
}

void CollectionDisk::Describe(Type<CollectionDisk>& type) {
    type.Field("collection", &CollectionDisk::collectionName)
        .Field("owner", &CollectionDisk::owner)
        .Field("variables", &CollectionDisk::variables);
}

void SaveController::Describe(Type<SaveController>& type) {
    type.Field("collections", &SaveController::written);
}

void SaveController::OnLoaded() {
    Problems problems;
    for (const CollectionDisk& group : written) {
        DeclareAt(group.collectionName, problems, [&](const std::string& name) {
            Collection& collection = collections.Add(name);
            for (const VariableDisk& variable : group.variables) {
                DeclareAt(variable.variableName, problems, [&](auto&) { Declare(variable, collection, group.owner); });
            }
        });
    }
    if (!problems.IsEmpty()) {
        throw ContentError(problems);
    }
}

void SaveController::Validate(Problems& problems) const {
    for (const CollectionDisk& group : written) {
        for (const VariableDisk& variable : group.variables) {
            // Only a written default is tested; one left out comes from `ZeroText`. `Kind` is Int
            // when the type is left out, so a default of "abc" without a type is reported.
            if (variable.defaultValue && !PersistentTypeData::IsValueOf(variable.Kind(), *variable.defaultValue)) {
                problems.Add(variable.variableName.source,
                             fmt::format("the default \"{}\" is no value of the kind {}", *variable.defaultValue,
                                         EnumName(variable.Kind())));
            }
        }
    }
}

void SaveController::Declare(const VariableDisk& variable, Collection& collection, VarOwner owner) {
    // For example, a variable with neither type nor default becomes an Int with the text "0".
    const VariableRev info(variable.variableName.text, variable.defaultValue.value_or(ZeroText(variable.Kind())),
                           variable.Kind(), collection.NameCollection(), variable.description);
    Index(variable.idVariable.empty() ? VariableBase(info, owner) : VariableBase(info, owner, variable.idVariable),
          collection);
}

void SaveController::Adopt(const NewVariableGenericInfo& info, VarOwner owner) {
    // Content comes first: a second declaration of a path is accepted but changes nothing, neither
    // default nor owner. If content declares an Int, a source may repeat it as an Int without a
    // GUID, while a Float or a different GUID throws.
    if (const VariableBase* known = GetVariable({info.collectionName, info.variableName})) {
        if (known->IdType() != info.typeData ||
            (!info.idVariable.IsEmpty() && info.idVariable != known->IdVariable())) {
            throw std::invalid_argument(known->FullPath() + " is declared twice, with different kinds or GUIDs");
        }
        return;
    }
    Collection* collection = collections.GetCollection(info.collectionName);
    Index(VariableBase(info, owner), collection ? *collection : collections.Add(info.collectionName));
}

void SaveController::Index(VariableBase declaration, Collection& collection) {
    // Both GUID checks come before anything is stored, so a declaration refused by them leaves no
    // trace in the maps.
    if (declaration.IdVariable().IsEmpty()) {
        throw std::invalid_argument("the empty GUID names no variable");
    }
    if (const VariableBase* other = GetVariable(declaration.IdVariable())) {
        throw std::invalid_argument(fmt::format("{} has the GUID of {}", declaration.FullPath(), other->FullPath()));
    }
    // The maps keep pointers to the elements. A deque leaves its elements in place when it grows
    // at the end; a vector would move them and leave the pointers dangling.
    VariableBase& variable = variables.emplace_back(std::move(declaration));
    variablesId[variable.IdVariable()] = &variable;
    variablesStringId[variable.StringIdVariable()] = &variable;
    collection.AddVarID(variable);
}

VariableBase* SaveController::GetVariable(VariableAddress persistentVariableID) {
    const auto& [guid, guidText, collectionName, variableName] = persistentVariableID;
    // Names go before GUIDs: an address with a collection name is looked up by name alone, and a
    // miss there does not fall back to its GUID.
    if (!collectionName.empty()) {
        const Collection* collection = collections.GetCollection(collectionName);
        return collection ? collection->GetVariable(variableName) : nullptr;
    }
    return guidText.empty() ? Lookup(variablesId, guid) : Lookup(variablesStringId, guidText);
}

Guid SaveController::GetVariableID(std::string_view collectionName, std::string_view variableName) {
    const VariableBase* variable = GetVariable({collectionName, variableName});
    // An empty GUID can only mean a miss, because `Index` refuses to store one.
    return variable ? variable->IdVariable() : Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
    std::vector<VariableBase*> owned;
    // Scans all variables, so the result is in the order of declaration.
    for (VariableBase& variable : variables) {
        if (variable.Owner() == owner) {
            owned.push_back(&variable);
        }
    }
    return owned;
}

std::vector<Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
    std::vector<Guid> ids;
    std::ranges::transform(VariablesFromOwner(owner), std::back_inserter(ids), &VariableBase::IdVariable);
    return ids;
}

std::optional<std::string> SaveController::GetVariableValue(Guid idVariable) {
    const SaveDocument& document = SaveManager::Document();
    // `Find` points into the document's records, which a write from elsewhere may replace or move.
    // The lock is therefore held until the text has been copied.
    const auto lock = document.Lock();
    const std::string* text = document.Find(idVariable);
    return text ? std::optional(*text) : std::nullopt;
}

void SaveController::SetVariableValue(Guid idVariable, std::optional<std::string> value) {
    // Passing no value makes `GetVariableValue` return none again, though the record keeps its
    // place in the document. The write marks the document dirty, so it is saved after the usual
    // delay.
    SaveManager::Document().Store(idVariable, std::move(value));
}

} // namespace Kestrune::ZovodUzevodivo
