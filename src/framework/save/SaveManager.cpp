/*
 * Holds the store's state for a run and starts it on first use. Most calls go through `Started`,
 * which indexes the declarations and reads the saved document before it returns; `Unstarted` gives
 * the same state without that, for the events and for `Flush`. Lookups then go to the controller,
 * and values to the document. Globals are kept apart from both and are not part of the saved
 * document.
 */
#include "framework/save/SaveManager.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveDocument.h"

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

// Kept outside `State`, so a source can be added without starting the store. The list is read once
// per start, so a source has to be in it before then.
List<std::pair<VarOwner, SaveManager::DeclarationSource>> declarationSources;

SaveController& RequireDefinition() {
    SaveController* controller = SaveManager::GetSaveFileDefinition();
    if (!controller) {
        throw ContentError({}, fmt::format("the content has no save variables at {}", SaveController::path));
    }
    return *controller;
}

} // namespace

struct SaveManager::State {
    /// Set once the declarations are indexed, which is what makes the store started.
    SaveController* scritableSaveController = nullptr;
    // Set when indexing begins and not cleared afterwards, so it also marks a start that failed.
    bool indexing = false;
    MapByName<Global> globals;
    Event<> newSaveFileEvent;
    Event<> newItemAdded;
    Event<const std::string&> writeDropped;
    SaveDocument document;
};

SaveManager::State& SaveManager::Unstarted() {
    static RunLocal<State> state;
    return *state;
}

SaveManager::State& SaveManager::Started() {
    State& state = Unstarted();
    if (!state.scritableSaveController) {
        StartCollections(state);
    }
    return state;
}

void SaveManager::StartCollections(State& state) {
    SaveController& controller = RequireDefinition();
    // A source that uses the store while it is being asked for declarations comes back here and
    // gets this error instead of endless recursion. Missing content throws one line earlier,
    // before the flag is set, so that start can be tried again.
    if (std::exchange(state.indexing, true)) {
        throw std::logic_error("the save variables are unusable: their declarations failed, or are still being read");
    }
    for (const auto& [owner, source] : declarationSources) {
        for (const NewVariableGenericInfo& info : source()) {
            controller.Adopt(info, owner);
        }
    }
    // Has to be set before `Deserialize`, which reaches the document through `Started` and would
    // otherwise enter this method again and throw.
    state.scritableSaveController = &controller;
    Application::Saving().Add(&Flush);
    Deserialize();
}

void SaveManager::Initialize() {
    Started();
}

void SaveManager::RestartCollection() {
    // Declarations cannot change within a run, so their index is still right.
    Deserialize();
}

SaveController& SaveManager::SaveScritableFile() {
    return *Started().scritableSaveController;
}

SaveDocument& SaveManager::Document() {
    return Started().document;
}

SaveController* SaveManager::GetSaveFileDefinition() {
    return Assets::Load<SaveController>(SaveController::path).Get();
}

void SaveManager::AddDeclarationSource(VarOwner owner, DeclarationSource source) {
    if (!declarationSources.Contains(std::pair(owner, source))) {
        // The same owner and source are listed once, however often they are added.
        declarationSources.emplace_back(owner, source);
    }
}

Guid SaveManager::GuidOfPath(std::string_view path) {
    // Asks the definition directly rather than through `Started`, so that reading a `!var` tag
    // does not start the store while assets are still loading.
    const VariableBase* declared = RequireDefinition().GetVariable(path);
    return declared ? declared->IdVariable() : Guid::FromPath(path);
}

VariableBase* SaveManager::GetPersistentVariableBase(VariableAddress index) {
    return SaveScritableFile().GetVariable(index);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collectionName, std::string_view variableName) {
    return GetPersistentVariableBase({collectionName, variableName});
}

bool SaveManager::ExistPersistentVariable(VariableAddress index) {
    return SaveScritableFile().ExistVariable(index);
}

bool SaveManager::ExistPersistentVariable(std::string_view collectionName, std::string_view variableName) {
    return ExistPersistentVariable({collectionName, variableName});
}

bool SaveManager::ExistCollection(std::string_view collectionName) {
    return SaveScritableFile().Collections().CollectionExist(collectionName);
}

VariableBase* SaveManager::FindWritable(VariableAddress index, TypeData given) {
    VariableBase* variable = GetPersistentVariableBase(index);
    // Only the divide between records and plain values counts. A Float given to an Int variable
    // passes, but a record given to it is dropped, as is a write to an unknown variable.
    if (variable && (variable->IdType() == TypeData::Null) == (given == TypeData::Null)) {
        return variable;
    }
    WriteDropped().Raise(index.ToString());
    return nullptr;
}

void SaveManager::SetGlobal(std::string_view name, Global global) {
    // A second call replaces the whole entry, so the type of a global can change.
    Started().globals.insert_or_assign(std::string(name), std::move(global));
}

const SaveManager::Global* SaveManager::FindGlobal(std::string_view name) {
    const auto& globals = Started().globals;
    const auto found = globals.find(name);
    return found == globals.end() ? nullptr : &found->second;
}

std::optional<std::string> SaveManager::GetStringGlobalVar(std::string_view name) {
    const Global* global = FindGlobal(name);
    return global ? std::optional(global->text) : std::nullopt;
}

const std::type_info* SaveManager::GetGlobalType(std::string_view name) {
    const Global* global = FindGlobal(name);
    return global ? &global->value.type() : nullptr;
}

bool SaveManager::ExistVar(std::string_view name) {
    return FindGlobal(name) != nullptr;
}

void SaveManager::Serialize() {
    Document().Serialize();
}

void SaveManager::Flush() {
    // A store that was never started has nothing dirty, and flushing must not start it.
    Unstarted().document.SerializeIfDirty();
}

void SaveManager::Deserialize() {
    // One lock spans both steps, so the worker cannot save between them. `OldSave` comes second
    // because reading the document first clears all values.
    const auto lock = Document().Lock();
    Document().Deserialize();
    OldSave();
}

std::string SaveManager::CollectionPlayerPref() {
    Initialize();
    // This is the text last handed over; writes that still wait for the timer are not in it.
    return Preferences::GetString(SaveDocument::preferenceKey);
}

void SaveManager::SetCollectionPlayerPref(std::string_view document) {
    Initialize();
    // Changes the preferences only. The values in memory stay as they are until `Deserialize`, and
    // the next save writes them over this text.
    SaveDocument::HandOver(document);
}

void SaveManager::RestoreBackup(std::string_view json) {
    {
        // A save that was still due would otherwise write the old values over the restored ones.
        const auto lock = Document().Lock();
        // Also clears the dirty mark, so a later `Flush` does not write the old values either.
        Document().StopSaveTimer();
        SetCollectionPlayerPref(json);
        Preferences::Commit();
        // Brings the values in memory in line with the restored text, so that later saves build on
        // it.
        Deserialize();
    }
    // The lock taken above has been released by now, so the scene change and the quit do not run
    // under it.
    Scenes::Load(0);
    Application::Quit();
}

Event<>& SaveManager::NewSaveFileEvent() {
    // Reached without starting the store, so listeners can subscribe before its declarations are
    // read.
    return Unstarted().newSaveFileEvent;
}

Event<>& SaveManager::NewItemAdded() {
    return Unstarted().newItemAdded;
}

Event<const std::string&>& SaveManager::WriteDropped() {
    return Unstarted().writeDropped;
}

} // namespace Kestrune::ZovodUzevodivo
