#pragma once

#include "framework/save/VariableAddress.h"
#include "framework/save/VariableBase.h"

#include <any>
#include <map>

namespace Kestrune::ZovodUzevodivo {

class SaveController;
class SaveDocument;

/// The store of everything the player has and has done. Variables are declared in content/SaveManager; reading one
/// that is not gives the caller's default, and writing it does nothing. The store starts on its first use.
///
///     int coins = SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_coins");
///     SaveManager::SetPersistentVariable(countGuid, count + 1);
///
/// Values are int, float, double, bool, std::string, DateTime, or any described record.
class SaveManager {
public:
    enum class VarOperations { Default = -1, Assign, Negate, Add, Subtract, Multiply, Divide, Module };

    /// An edit of one variable, as a redeemed code brings it.
    struct OperationOnVariable {
        static void Describe(Engine::Type<OperationOnVariable>& type);

        /// Empty when `idVariable` is no GUID.
        Engine::Guid GuidVariable() const { return Engine::Guid::Parse(idVariable).value_or(Engine::Guid()); }

        std::string idVariable;
        std::string value;
        VarOperations operation = VarOperations::Assign;
    };

    struct OperationsOnVariables {
        static void Describe(Engine::Type<OperationsOnVariables>& type);

        Engine::List<OperationOnVariable> Variables;
    };

    // Reading and writing

    /// The player's value, or else the declared default; `defaultValue` only when there is no such variable. `def` is
    /// told whether the result is either default.
    template <class T>
    static T GetPersistentVariable(VariableAddress index, T defaultValue = T(), bool* def = nullptr) {
        if (const VariableBase* variable = GetPersistentVariableBase(index)) {
            return variable->GetValue<T>(def);
        }
        if (def) {
            *def = true;
        }
        return defaultValue;
    }

    template <class T, TextLike CollectionName, TextLike VariableName>
    static T GetPersistentVariable(const CollectionName& collectionName, const VariableName& variableName) {
        static_assert(!TextLike<T>, "Two texts could mean either: write ({collection, name}) or ({index}, default).");
        return GetPersistentVariable<T>(VariableAddress(collectionName, variableName));
    }

    template <class T>
    static T GetPersistentVariable(std::string_view collectionName, std::string_view variableName, T defaultValue,
                                   bool* def = nullptr) {
        return GetPersistentVariable<T>(VariableAddress(collectionName, variableName), std::move(defaultValue), def);
    }

    /// Does nothing when a record meets a plain variable or a plain value a record's; see also VariableBase::SetValue.
    template <class T>
    static void SetPersistentVariable(VariableAddress index, const T& value) {
        if (VariableBase* variable = FindWritable(index, PersistentTypeData::GetEnumFromType<T>())) {
            variable->SetValue(value);
        }
    }

    template <class T>
    static void SetPersistentVariable(std::string_view collectionName, std::string_view variableName, const T& value) {
        SetPersistentVariable(VariableAddress(collectionName, variableName), value);
    }

    // Declarations

    /// Null when there is no such variable.
    static VariableBase* GetPersistentVariableBase(VariableAddress index);
    static VariableBase* GetPersistentVariableBase(std::string_view collectionName, std::string_view variableName);
    static bool ExistPersistentVariable(VariableAddress index);
    static bool ExistPersistentVariable(std::string_view collectionName, std::string_view variableName);
    static bool ExistCollection(std::string_view collectionName);

    /// The GUID that "Collection:Name" has or would have, as `!var` gives it. Safe while content loads.
    static Engine::Guid GuidOfPath(std::string_view path);

    /// The paths of the variables that match, ignoring case: "collection:part" looks within one collection, any other
    /// key at the names of collections and of variables.
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key,
                                                                   bool coincideOnlyAtStart = false,
                                                                   const std::type_info* type = nullptr);
    /// From path to GUID text.
    static std::map<std::string, std::string> GetAllVariablesKeys(const std::type_info* type = nullptr);

    using DeclarationSource = std::vector<NewVariableGenericInfo> (*)();
    /// Lets assets declare their own variables, as inventory items do for their counts; call it where types are
    /// registered. `source` is asked when the store starts and must not use the store. Its collections need no file,
    /// and where a file declares the same path, the file holds.
    static void AddDeclarationSource(VarOwner owner, DeclarationSource source);

    // Values that last for the run and are never saved

    template <class T>
    static void SetGlobalVar(std::string_view name, const T& var) {
        using Stored = std::conditional_t<TextLike<T>, std::string, T>;
        SetGlobal(name, {Stored(var), ValueText(var)});
    }
    /// Throws std::bad_any_cast when the value is of another type.
    template <class T>
    static T GetGlobalVar(std::string_view name, T defaultValue = T()) {
        const Global* global = FindGlobal(name);
        return global ? std::any_cast<T>(global->value) : defaultValue;
    }
    static std::optional<std::string> GetStringGlobalVar(std::string_view name);
    static const std::type_info* GetGlobalType(std::string_view name);
    static bool ExistVar(std::string_view name);

    // Remote edits

    /// Applies each in turn, passing over those that name no variable or cannot be applied. Always true.
    static bool VariablesAssimilation(const Engine::List<OperationOnVariable>& variables);
    /// The same for the JSON of an OperationsOnVariables; false, and logged, when the text is none.
    static bool JSONAssimilation(std::string_view json);
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable);

    // The saved document

    static void Serialize();
    /// Saves now if anything was written since the last save; the store does this by itself after every focus loss,
    /// pause and quit. Does not start the store.
    static void Flush();
    static void Deserialize();
    static std::string CollectionPlayerPref();
    static void SetCollectionPlayerPref(std::string_view document);
    /// The document as last saved, which lacks any later writes.
    static std::string MakeBackup() { return CollectionPlayerPref(); }
    static std::string ExportSave() { return CollectionPlayerPref(); }
    /// Replaces the save, loads the first scene and quits.
    static void RestoreBackup(std::string_view json);
    static std::string Md5Sum(std::string_view strToEncrypt) { return Engine::Text::Md5(strToEncrypt); }

    // The previous save format

    /// Copies the values of a save in the previous format, if there is one, and keeps its text as a backup.
    static void OldSave();
    static bool CheckCollection();
    /// Puts that backup back, so that the next start copies it again.
    static void RestoreOldSave();
    static std::string OldSavePlayerPref();
    static void SetOldSavePlayerPref(std::string_view text);
    static std::string OldSaveBackup();
    static void SetOldSaveBackup(std::string_view text);

    // The store itself

    /// Throws, before the save is touched, when the declarations are missing or unsound.
    static void Initialize();
    /// Reads the saved document again, losing later writes. Declarations and their subscribers stay.
    static void RestartCollection();
    static SaveController& SaveScritableFile();
    static SaveDocument& Document();
    /// The declarations asset, or null; does not start the store.
    static SaveController* GetSaveFileDefinition();

    /// For others to raise; the store never does.
    static Engine::Event<>& NewSaveFileEvent();
    static Engine::Event<>& NewItemAdded();
    /// Tells the tools the address of every write that the store passes over in silence.
    static Engine::Event<const std::string&>& WriteDropped();

private:
    struct Global {
        std::any value;
        std::string text;
    };
    struct State;

    static State& Unstarted();
    static State& Started();
    static void StartCollections(State& state);
    static VariableBase* FindWritable(VariableAddress index, TypeData given);
    static void SetGlobal(std::string_view name, Global global);
    static const Global* FindGlobal(std::string_view name);
};

} // namespace Kestrune::ZovodUzevodivo

// The whole game uses the store, so its chief names need no namespace.
namespace Kestrune {
using ZovodUzevodivo::SaveManager, ZovodUzevodivo::TypeData, ZovodUzevodivo::VariableBase;
}
namespace Zandoro {
using Kestrune::SaveManager, Kestrune::TypeData, Kestrune::VariableBase;
}
