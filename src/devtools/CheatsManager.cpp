/*
 * Counts the accepted cheat codes in a preference and derives developer mode from them: the mode
 * is on when the access code is among the counted codes. Init reads the counts at the start and
 * AddCheatUses raises them later; both lead to StartDeveloperMode, which builds the snapshot
 * database and starts the automatic snapshots. Counts, database and events live at file level, so
 * the static methods reach them without an instance.
 */
#include "devtools/CheatsManager.h"

#include "devtools/snapshots/SnapShotDB.h"
#include "engine/assets/Settings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/Orvik.h"
#include "platform/Device.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view usesKey = "CEMS";

using Uses = std::map<std::string, int>;

RunLocal<Uses> cheats;
// Stays empty until developer mode starts; SHDB turns the empty state into null.
RunLocal<std::optional<SnapShotDB>> index;
RunLocal<CheatsManager::Events> events;

bool HasAccess() {
    // An empty access code gives no access. The setting is lowered first, so "AbC" finds the
    // stored key "abc".
    return !CheatsManager::AccessCode().empty() && cheats->contains(Text::ToLower(CheatsManager::AccessCode()));
}

void DeleteSnapshotFiles() {
    for (const auto& path : {SnapShotPaths::DropInFolder(), SnapShotPaths::Folder(), SnapShotPaths::Index()}) {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        if (error) {
            Log::Error("Cannot delete {}: {}", path.string(), error.message());
        }
    }
}

} // namespace

void CheatsManager::Describe(Type<CheatsManager>& type) {
    type.Base<OrvikToolManager>()
        .Field("MenuToShow", &CheatsManager::MenuToShow)
        .Field("templateToShow", &CheatsManager::templateToShow)
        .Field("timeToSnapshotDefault", &CheatsManager::timeToSnapshotDefault)
        .Field("MaxDefault", &CheatsManager::MaxDefault)
        .Field("idGame", &CheatsManager::idGame)
        .Method("OpenCheatsMenu", &CheatsManager::OpenCheatsMenu)
        .Method("AnalizePublicSnapshotsFolder", &CheatsManager::AnalizePublicSnapshotsFolder)
        .Method("SubscribeMe", &CheatsManager::SubscribeMe);
}

CheatsManager::Events& CheatsManager::Happenings() {
    return *events;
}

void CheatsManager::Init() {
    if (Preferences::GetString(menuKey) == Platform::Device::Current().Identifier()) {
        ShowButtonInMenu();
    }
    // A missing preference reads as "{}", an empty map, so a first run is told apart from a text
    // that cannot be parsed.
    const auto stored = Json::FromJson<Uses>(Preferences::GetString(usesKey, "{}"));
    *cheats = stored.value_or(Uses{});
    if (HasAccess()) {
        StartDeveloperMode();
    } else if (stored) {
        // The counts were readable and lack the access code, so this device may keep no snapshots.
        // Unreadable counts prove nothing, and the branch below leaves the files alone.
        DeleteSnapshotFiles();
    } else {
        Log::Error("{} cannot be read; the snapshots are kept", usesKey);
    }
}

void CheatsManager::StartDeveloperMode() {
    // Each accepted code can lead here again; without this return the database would be rebuilt
    // and a second snapshot routine started.
    if (*index) {
        return;
    }
    for (const auto& folder : {SnapShotPaths::DropInFolder(), SnapShotPaths::Folder()}) {
        // The call also returns false for a folder that exists already, so only a set error counts
        // as failure.
        if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
            Log::Error("Cannot make {}: {}", folder.string(), error.message());
        }
    }
    index->emplace();
    SaveSnapRoutine = StartRoutine(SaveSnapshot(TypeSH::time));
}

SnapShotDB* CheatsManager::SHDB() {
    return *index ? &**index : nullptr;
}

void CheatsManager::ShowButtonInMenu() {
    menu = Instantiate(templateToShow, MenuToShow);
    menu->Child(0)->Get<Button>()->onClick.Add(OpenCheatsMenu);
}

void CheatsManager::HideButtonMenu() {
    Destroy(menu);
}

void CheatsManager::OpenCheatsMenu() {
    const auto popups = Orvik::PopUp();
    if (const auto popup = popups->GetPopup<ModalWithClosePopup>("CheatsPopup")) {
        popup->SetOnAccept(popups->PopCallback());
        popup->SetonClose(popups->PopCallback());
        popups->PushNavigationItem(popup);
    }
}

const std::string& CheatsManager::AccessCode() {
    return Settings::Get("accessCode");
}

void CheatsManager::AddCheatUses(const std::string& code) {
    // A new code starts at 0 and so becomes 1. Storing the counts before the access check lets the
    // next run's Init find the code.
    ++(*cheats)[code];
    Preferences::SetString(usesKey, Json::ToJson(*cheats));
    if (HasAccess()) {
        StartDeveloperMode();
    }
}

int CheatsManager::GetCheatUses(const std::string& code) {
    // Looks up without inserting: an entry made by merely asking would pass for access in
    // HasAccess.
    const auto found = cheats->find(code);
    return found == cheats->end() ? 0 : found->second;
}

} // namespace Zandoro
