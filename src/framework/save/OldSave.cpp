/*
 * Carries values from an old save into the present store. OnParse reads the JSON into the same
 * nested tables as the declarations and passes each named value to Migrate, which looks the name
 * up in the declarations to get the present GUID. The persistent variables must be known to
 * SaveManager beforehand, since a value whose GUID it does not know is dropped.
 */
#include "framework/save/OldSave.h"

#include "engine/core/Log.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

/// Reads on past what does not fit, so that one bad entry does not cost the player the rest.
class ForgivingReader final : public Reader {
public:
    ForgivingReader() { ignoresUnknownFields = true; }

    void Report(const Node&, std::string_view message) override { Log::Warning("In the old save: {}", message); }
};

void Migrate(const OldSave& declarations, const std::string& collectionName, const std::string& variableName,
             const std::optional<std::string>& value) {
    const OldSave::MValue* collection = declarations.DataBase.Find(collectionName);
    // A missing collection leaves the variable null too, so one test covers both and the message
    // names whichever was not found.
    const OldSave::MValue2* variable = collection ? collection->Collection.Find(variableName) : nullptr;
    if (!variable) {
        Log::Info("The {} \"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                  collection ? "Variable" : "Collection", collectionName, variableName);
        return;
    }
    // The GUID comes from the declarations, not from the save. Text that is no GUID becomes the
    // empty one, which must still pass the existence check below.
    const Guid id = Guid::Parse(variable->idData).value_or(Guid());
    // A variable saved without a value keeps what the store has now.
    if (value && SaveManager::ExistPersistentVariable(id)) {
        SaveController::SetVariableValue(id, value);
    }
}

template <class Value>
int CompleteRows(const OldSave::Table<Value>& table) {
    // The two lists are read separately and may differ in length. With 5 names and 4 values only
    // the first 4 rows are used, which keeps both indexes in range.
    return std::min(table.m_keys.Count(), table.m_values.Count());
}

} // namespace

void OldSave::MValue2::Describe(Engine::Type<MValue2>& type) {
    type.Field("Type", &MValue2::Type).Field("defaultData", &MValue2::defaultData).Field("idData", &MValue2::idData);
}

template <class Value>
void OldSave::Table<Value>::Describe(Type<Table>& type) {
    type.Field("m_keys", &Table::m_keys).Field("m_values", &Table::m_values);
}

void OldSave::MValue::Describe(Type<MValue>& type) {
    type.Field("Collection", &MValue::Collection);
}

void OldSave::Describe(Type<OldSave>& type) {
    type.Field("DataBase", &OldSave::DataBase);
}

void OldSaveParser::OnParse(std::string_view json, const OldSave& oldSaveCollection) {
    const std::optional<Node> document = Json::Parse(json);
    // Valid JSON that is not a map, such as a bare number or a list, is turned away like
    // unreadable text, and the store stays unchanged.
    const bool parsed = document && document->IsMap();
    Log::Info("JSON:{}", json);
    Log::Info("Save: {}", parsed ? "OldSave" : "");
    if (!parsed) {
        return;
    }
    ForgivingReader reader;
    const OldSave::Database saved = LoadValue<OldSave>(*document, reader).DataBase;
    for (int i = 0; i < CompleteRows(saved); ++i) {
        const auto& variables = saved.m_values[i].Collection;
        for (int j = 0; j < CompleteRows(variables); ++j) {
            Migrate(oldSaveCollection, saved.m_keys[i], variables.m_keys[j], variables.m_values[j].defaultData);
        }
    }
}

} // namespace Kestrune::ZovodUzevodivo
