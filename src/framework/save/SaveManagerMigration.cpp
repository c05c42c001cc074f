/*
 * Moves a save in the previous format into the present store and can undo the move. The old text
 * is parsed against its own declarations asset, then goes from one preference key to another, and
 * the presence of the first key is what marks a copy as still due. Each accessor starts the store
 * before it touches the preferences.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/save/OldSave.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

constexpr std::string_view oldSaveKey = ZovodUzevodivo::SaveDocument::oldPreferenceKey;
constexpr std::string_view backupKey = "OldCollection";

} // namespace

void SaveManager::OldSave() {
    if (!CheckCollection()) {
        return;
    }
    Log::Info("Exist");
    const auto declarations = Assets::Load<ZovodUzevodivo::OldSave>(ZovodUzevodivo::OldSave::path);
    Log::Info("Scriptble: {}", declarations ? declarations->AssetName() + " (OldSave)" : "");
    // Without the declarations nothing is changed, so the old text stays under its key and a later
    // call tries again.
    if (!declarations) {
        return;
    }
    OldSaveParser::OnParse(OldSavePlayerPref(), *declarations);
    Log::Info("Reading");
    // The copied values are saved before their source goes, so that a kill at any moment loses neither.
    if (Document().IsDirty()) {
        Serialize();
        Document().MarkDirty();
    }
    SetOldSaveBackup(OldSavePlayerPref());
    Log::Info("Set : {}", OldSaveBackup());
    // Deleting the key ends the migration, since CheckCollection tests only for it. The backup has
    // to be set first because its text is read from this same key.
    Preferences::DeleteKey(oldSaveKey);
    Log::Info("Delete");
    Preferences::Commit();
}

bool SaveManager::CheckCollection() {
    Initialize();
    return Preferences::HasKey(oldSaveKey);
}

void SaveManager::RestoreOldSave() {
    Initialize();
    // Without a backup, an empty text would replace any old save that is still waiting.
    if (!Preferences::HasKey(backupKey)) {
        return;
    }
    // With the text under its old key again, CheckCollection is true and OldSave will copy it
    // anew.
    SetOldSavePlayerPref(OldSaveBackup());
    Preferences::DeleteKey(backupKey);
    Preferences::Commit();
}

std::string SaveManager::OldSavePlayerPref() {
    Initialize();
    return Preferences::GetString(oldSaveKey);
}

void SaveManager::SetOldSavePlayerPref(std::string_view text) {
    Initialize();
    Preferences::SetString(oldSaveKey, text);
}

std::string SaveManager::OldSaveBackup() {
    Initialize();
    return Preferences::GetString(backupKey);
}

void SaveManager::SetOldSaveBackup(std::string_view text) {
    Initialize();
    Preferences::SetString(backupKey, text);
}

} // namespace Kestrune::ZovodUzevodivo
