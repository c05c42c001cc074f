/*
 * Provides the fixture for the save tests. Its constructor registers the variable types and writes
 * the collections asset, but leaves Preferences closed, so a test opens the store itself. The
 * helpers find a variable in Kinds, build a document with one record and read back the text kept
 * under CollectionN. Kill and TearDown both drop what Preferences has not yet written.
 */
#pragma once

#include "engine/core/Preferences.h"
#include "framework/save/Register.h"
#include "framework/save/SaveManager.h"
#include "support/EngineTest.h"

namespace Kestrune::ZovodUzevodivo {

/// A store, not yet started, with one variable of each kind.
class SaveTest : public EngineTest {
protected:
    // The same guid as that of Int in the YAML below; DocumentWithInt relies on it to address that
    // variable, so change both together.
    static constexpr Engine::Guid intGuid{"aaaaaaaa-0000-0000-0000-000000000001"};

    SaveTest() {
        RegisterSaveTypes();
        Write("SaveManager/CollectionsNew.yaml", R"(
asset: SaveController
collections:
  - collection: Kinds
    variables:
      - {name: Int, type: Int, default: 3, guid: aaaaaaaa-0000-0000-0000-000000000001}
      - {name: String, type: String, default: hello, guid: aaaaaaaa-0000-0000-0000-000000000002}
      - {name: Float, type: Float}
      - {name: Double, type: Double}
      - {name: Bool, type: Bool}
      - {name: Date, type: DateTime}
      - {name: Record, type: Null}
  - collection: Other
    owner: Tutorial
    variables:
      - {name: KindWords, type: Int}
)");
    }

    static VariableBase& Variable(std::string_view name) {
        return *SaveManager::GetPersistentVariableBase("Kinds", name);
    }
    static std::string SavedText() { return Engine::Preferences::GetString("CollectionN"); }
    /// A document in which Kinds:Int alone has a value.
    static std::string DocumentWithInt(std::string_view value) {
        return fmt::format(R"([{{"value":"{}","IdVariable":"{}"}}])", value, intGuid.ToString());
    }

    /// Begins a new run with only what had reached the disk.
    void Kill() {
        // Abandon must precede the new run and Open, or values still in memory could survive the
        // simulated crash.
        Engine::Preferences::Abandon();
        NewRun();
        Engine::Files::SetDataFolder(data.Path());
        Engine::Preferences::Open(data.Path());
    }
    void TearDown() override { Engine::Preferences::Abandon(); }

    Engine::Files::TemporaryFolder data;
};

} // namespace Kestrune::ZovodUzevodivo
