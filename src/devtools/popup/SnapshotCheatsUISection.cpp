/*
 * Lists the snapshots that pass the filters, keeps a selection among them and runs the tester's
 * actions. Filter changes, manager events and several of the actions end in AddAllSnapshots, which
 * rebuilds the rows from the manager's records. The rows report back through Select, and Restore,
 * Delete, Upload and Compare work on the list it keeps. The outcome of a transfer comes through
 * the events hooked up when the section is created.
 */
#include "devtools/popup/SnapshotCheatsUISection.h"

#include "devtools/CheatsManager.h"
#include "devtools/popup/SnapshotUIElement.h"
#include "devtools/popup/WarningLogic.h"
#include "devtools/snapshots/SnapShotDB.h"
#include "devtools/snapshots/snapComparison.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "platform/Device.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

void SnapshotCheatsUISection::Describe(Type<SnapshotCheatsUISection>& type) {
    using Section = SnapshotCheatsUISection;
    type.Base<CheatsUISection>()
        .Field("totalSnapshots", &Section::totalSnapshots)
        .Field("autoSnapshotTime", &Section::autoSnapshotTime)
        .Field("maxSnapshotsNumber", &Section::maxSnapshotsNumber)
        .Field("filter", &Section::filter)
        .Field("idToDownload", &Section::idToDownload)
        .Field("returnToNow", &Section::returnToNow)
        .Field("upload", &Section::upload)
        .Field("restore", &Section::restore)
        .Field("compare", &Section::compare)
        .Field("sort", &Section::sort)
        .Field("kindToggles", &Section::kindToggles)
        .Field("important", &Section::important)
        .Field("Warning", &Section::Warning)
        .Field("ElementButtons", &Section::ElementButtons)
        .Field("UploadButtons", &Section::UploadButtons)
        .Field("snapshotsContent", &Section::snapshotsContent)
        .Field("snapshotTemplate", &Section::snapshotTemplate)
        .Method("Sort", &Section::Sort)
        .Method("SnapshotNow", &Section::SnapshotNow)
        .Method("SetInterval", &Section::SetInterval)
        .Method("SetCapacity", &Section::SetCapacity)
        .Method("ReturnToNow", &Section::ReturnToNow)
        .Method("Import", &Section::Import)
        .Method("Subscribe", &Section::Subscribe)
        .Method("Download", &Section::Download)
        .Method("Restore", &Section::Restore)
        .Method("Delete", &Section::Delete)
        .Method("Upload", &Section::Upload)
        .Method("Compare", &Section::Compare);
}

void SnapshotCheatsUISection::OnActivated() {
    CheatsManager& manager = *Orvik::CheatsManager();
    // Must be paired with the call in OnDeactivated, or the timer would stay off after the section
    // closes.
    manager.SetDisableSnapShotsTimer(true);
    // Cleared before the list is built, so that the new rows start unselected.
    selectedSnapshots.clear();
    // Both fields only mirror the manager's settings here, so the quiet setter is used; nothing
    // has been entered that should be set.
    autoSnapshotTime->SetTextQuietly(std::to_string(manager.TimeToSnapshot()));
    maxSnapshotsNumber->SetTextQuietly(std::to_string(manager.MaxSnapShots()));
    returnToNow->SetActive(Preferences::HasKey(SnapShotDB::originalKey));
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDeactivated() {
    Orvik::CheatsManager()->SetDisableSnapShotsTimer(false);
}

void SnapshotCheatsUISection::OnCreated() {
    // Ignores whatever arguments it gets, so that one handler serves the text, toggle and snapshot
    // events.
    const auto relist = [this](const auto&...) { AddAllSnapshots(); };
    filter->onValueChanged.Add(this, relist);
    important->onValueChanged.Add(this, relist);
    for (const auto& [kind, toggle] : kindToggles) {
        toggle->onValueChanged.Add(this, relist);
    }
    CheatsManager::Happenings().OnSnapshotCreated.Add(this, relist);
    ListenToTransfers();
}

void SnapshotCheatsUISection::ListenToTransfers() {
    // Makes a handler that owns its message, because it runs after this method has returned. It
    // also relists, since a transfer can change what the rows show.
    const auto telling = [this](std::string message) {
        return [this, message = std::move(message)] {
            Tell(message);
            AddAllSnapshots();
        };
    };
    CheatsManager::Events& events = CheatsManager::Happenings();
    events.OnDownloadSetSuccess.Add(this, telling("The snapshot was downloaded successfully"));
    events.OnDownloadSetFail.Add(this, telling("Failed to download snapshot"));
    events.OnUpdateSetSuccess.Add(this, telling("The snapshot was updated successfully"));
    events.OnUpdateSetFail.Add(this, telling("Failed to update snapshot"));
    events.OnUploadSetFail.Add(this, telling("Failed to upload snapshot"));
    // This event brings the server's number, so the message is put together on arrival. The helper
    // is captured by copy, as it is local to this method.
    events.OnUploadSetSuccess.Add(this, [telling](int number) {
        telling(fmt::format("The snapshot was uploaded successfully\nSnapshot server ID: {}", number))();
    });
}

void SnapshotCheatsUISection::AddAllSnapshots() {
    // The total does not follow the filters, so it can exceed the number of rows.
    totalSnapshots->SetText(fmt::format("Snapshots: {}", CheatsManager::GetSnapshotsCount()));
    // A Y scale of -1 mirrors the arrow vertically while sortOrder is false.
    sort->SetLocalScale({1, sortOrder ? 1 : -1});
    // A copy, so filtering and reversing it leave the manager's own list alone.
    auto records = CheatsManager::GetAllSnapShots();
    std::erase_if(records, [this](const Ref<SnapShot>& record) { return !IsListed(*record); });
    if (sortOrder) {
        std::ranges::reverse(records);
    }
    // Nothing acts on what cannot be seen.
    std::erase_if(selectedSnapshots, [&](const Ref<SnapShot>& record) { return !records.Contains(record); });

    // The rows are replaced, not updated, so text typed into a row's editors and not saved goes
    // with the old row.
    for (const Ref<Object>& row : snapshotsContent->Children()) {
        Destroy(row);
    }
    for (const Ref<SnapShot>& record : records) {
        // The selection outlives the rows, so each new one is told whether its record is in it.
        Instantiate(snapshotTemplate, snapshotsContent)->Initialize(record, selectedSnapshots.Contains(record));
    }
    ShowSelection();
}

bool SnapshotCheatsUISection::IsListed(const SnapShot& record) const {
    const auto kind = kindToggles.find(record.type);
    // A kind without a toggle is not filtered by kind. The important toggle narrows the list when
    // on and has no effect when off.
    return (kind == kindToggles.end() || kind->second->IsOn()) && (record.important || !important->IsOn()) &&
           Text::Contains(record.name, filter->Text());
}

void SnapshotCheatsUISection::Select(const Ref<SnapShot>& record, bool selected) {
    // Removing first prevents duplicates and moves a reselected record to the end: with A and B
    // selected, selecting A again gives B, A. Compare depends on this order.
    selectedSnapshots.Remove(record);
    if (selected) {
        selectedSnapshots.push_back(record);
    }
    // Only here, so that one which was just uploaded can be sent again as an update.
    upload->SetActive(selectedSnapshots.Count() == 1 && selectedSnapshots.front()->idServer == -1);
    ShowSelection();
}

void SnapshotCheatsUISection::ShowSelection() const {
    // With none selected only UploadButtons shows. One gives ElementButtons with restore and
    // compare, two give it with compare alone, and three or more with neither.
    const int count = selectedSnapshots.Count();
    ElementButtons->SetActive(count > 0);
    UploadButtons->SetActive(count == 0);
    restore->SetActive(count == 1);
    compare->SetActive(count == 1 || count == 2);
}

void SnapshotCheatsUISection::Sort() {
    sortOrder = !sortOrder;
    AddAllSnapshots();
}

void SnapshotCheatsUISection::SnapshotNow() {
    // Only a failure is handled here; relisting after a new snapshot is left to OnSnapshotCreated.
    if (!Orvik::CheatsManager()->MakeSnapshot(TypeSH::demand)) {
        NotifyResult("no snapshot could be made");
    }
}

void SnapshotCheatsUISection::SetInterval(const std::string& seconds) {
    // Text that is not a number leaves the setting as it was. The field shows the setting in force
    // again at the next activation.
    if (const auto number = Numbers::ParseDigits(seconds)) {
        CheatsManager::SetTimeToSnapshot(*number);
    }
}

void SnapshotCheatsUISection::SetCapacity(const std::string& count) {
    if (const auto number = Numbers::ParseDigits(count)) {
        CheatsManager::SetMaxSnapShots(*number);
    }
}

void SnapshotCheatsUISection::ReturnToNow() {
    Orvik::CheatsManager()->RestoreSnapshot(std::string_view(Preferences::GetString(SnapShotDB::originalKey)));
}

void SnapshotCheatsUISection::Import() {
    Orvik::CheatsManager()->AnalizePublicSnapshotsFolder();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::Subscribe() {
    CheatsManager::SubscribeMe();
}

void SnapshotCheatsUISection::Download() {
    const auto number = Numbers::ParseDigits(idToDownload->Text());
    SnapShotDB* index = CheatsManager::SHDB();
    // Without a valid number or an index it ends silently, before any message or request.
    if (!number || !index) {
        return;
    }
    // Looked up first, so that a snapshot already in the index is not requested again.
    if (const auto known = index->ExistServerSnapshot(*number)) {
        Tell(fmt::format("The snapshot {} already exist with the name {}", idToDownload->Text(), known->name), "Ok");
        return;
    }
    // Told before the request starts, so that an outcome reported during the call is not covered
    // by this text.
    Tell("Downloading...", "");
    Orvik::CheatsManager()->DownloadSnapshot(idToDownload->Text());
}

void SnapshotCheatsUISection::Restore() {
    // Needs a selection, since front() has no meaning on an empty list; ShowSelection offers
    // restore only with exactly one.
    Orvik::CheatsManager()->RestoreSnapshot(selectedSnapshots.front());
    // A row reads the mark of the last restored snapshot only in Initialize, so the rows are built
    // anew.
    AddAllSnapshots();
}

void SnapshotCheatsUISection::Delete() {
    for (const Ref<SnapShot>& record : selectedSnapshots) {
        CheatsManager::RemoveSnapshot(record);
    }
    // Relisting also drops from the selection the records that are no longer listed.
    AddAllSnapshots();
}

void SnapshotCheatsUISection::Upload() {
    // Told first for the same reason as in Download: the result uses the same window.
    Tell("Uploading...", "");
    Orvik::CheatsManager()->UploadSnapshot(selectedSnapshots.front());
}

void SnapshotCheatsUISection::Compare() const {
    SaveManager::Flush();
    const auto first = selectedSnapshots.front()->GetJSON();
    const auto second = selectedSnapshots.HasIndex(1) ? selectedSnapshots[1]->GetJSON() : SaveManager::MakeBackup();
    // If either save cannot be read there is nothing to compare, and the clipboard keeps what it
    // had.
    const auto differences =
        first && second ? ZovodUzevodivo::Cheats::snapComparison::Between(*first, *second) : std::nullopt;
    if (differences) {
        Platform::Device::Current().SetClipboard(Json::ToJson(*differences));
    }
    NotifyResult(differences ? "the differences are on the clipboard" : "a save cannot be read");
}

void SnapshotCheatsUISection::Tell(const std::string& message, const std::string& button) const {
    Warning->SetTexts(message, button, "");
    Warning->ShowWarning();
}

} // namespace Zandoro
