#pragma once

#include "devtools/snapshots/SnapShot.h"
#include "framework/OrvikToolManager.h"

namespace Zandoro {

class SnapShotDB;

/// Guards and opens the developer tools. Once the server has accepted the access code on a device, that device is in
/// developer mode for good, and keeps snapshots of the save that a tester can go back to and share. Outside developer
/// mode the snapshot operations log and do nothing.
class CheatsManager : public OrvikToolManager {
public:
    /// How the snapshots' making and transfer went.
    struct Events {
        /// With the snapshot's new number on the service.
        Engine::Event<int> OnUploadSetSuccess;
        Engine::Event<> OnUploadSetFail;
        Engine::Event<> OnUpdateSetSuccess;
        Engine::Event<> OnUpdateSetFail;
        Engine::Event<> OnDownloadSetSuccess;
        Engine::Event<> OnDownloadSetFail;
        Engine::Event<> OnSnapshotCreated;
        /// For a definition's upload, which the service does not offer yet: nothing raises it.
        Engine::Event<int> OnUploadDefSuccess;
    };

    /// The preference that holds the identifier of the device on which the hidden button is shown.
    static constexpr std::string_view menuKey = "QA_MENU";
    /// The preference that is 1 once this device is registered with the service.
    static constexpr std::string_view registeredKey = "dUIToServer";

    static void Describe(Engine::Type<CheatsManager>& type);
    static Events& Happenings();

    void Init() override;
    /// This game's number on the developer service.
    int IdGame() const { return idGame; }

    void ShowButtonInMenu();
    void HideButtonMenu();
    /// Over any popups that are open.
    static void OpenCheatsMenu();

    /// A secret: never to be logged or shown.
    static const std::string& AccessCode();
    /// Counts one more accepted answer for the code, which is in lower case.
    void AddCheatUses(const std::string& code);
    static int GetCheatUses(const std::string& code);

    // Snapshots

    /// Null outside developer mode.
    static SnapShotDB* SHDB();
    static void SaveDB();
    /// Of those that count against the capacity.
    static int GetSnapshotsCount();
    static Engine::List<Engine::Ref<SnapShot>> GetAllSnapShots();

    /// Empty when none could be made.
    Engine::Ref<SnapShot> MakeSnapshot(TypeSH kind) const;
    /// Adds one that comes from elsewhere, and tells whether it could.
    bool ReciveSnapshot(std::string_view save, SnapShot record) const;
    static void RemoveSnapshot(const Engine::Ref<SnapShot>& record);
    /// Makes it the save and quits; the next run goes on from the snapshot's time. The first restore keeps the real
    /// save as "Present", and restoring that ends the journey.
    void RestoreSnapshot(const Engine::Ref<SnapShot>& record);
    void RestoreSnapshot(std::string_view file);
    /// Imports the saves in the drop-in folder.
    void AnalizePublicSnapshotsFolder() const;

    /// Skips the automatic snapshots while the list of them is on the screen.
    void SetDisableSnapShotsTimer(bool disabled) { disableSnapShotsTimer = disabled; }
    int MaxSnapShots() const;
    static void SetMaxSnapShots(int capacity);
    /// Seconds between automatic snapshots; 0 makes none.
    int TimeToSnapshot() const;
    static void SetTimeToSnapshot(int seconds);
    static int lastBranchId();
    static int currentBranchId();
    static int lastSnapshotID();
    static void SetLastSnapshotID(int number);

    // The developer service; the outcomes come as Happenings.

    /// What the service answers to a registration or an update.
    struct Response;
    /// The answer to an upload, with the snapshot's new number.
    struct SnapshotMessageResponce;
    struct SnapshotResponce;
    /// The answer to a download.
    struct SnapshotData;
    struct Snapshot;

    /// An update when the record has a number there already. Without a text, the record's own file is sent.
    void UploadSnapshot(const Engine::Ref<SnapShot>& record, std::optional<std::string> save = std::nullopt) const;
    /// Sends nothing unless the text is a number.
    void DownloadSnapshot(std::string_view number) const;
    /// Registers this device.
    static void SubscribeMe();

private:
    void StartDeveloperMode();
    Engine::Routine SaveSnapshot(TypeSH kind);
    bool LeavePresent(const SnapShot& destination) const;

    Engine::Ref<Engine::Object> MenuToShow;
    Engine::Ref<Engine::Object> templateToShow;
    Engine::Ref<Engine::Object> menu;
    int timeToSnapshotDefault = 0;
    int MaxDefault = 100;
    int idGame = 0;
    bool disableSnapShotsTimer = false;
    Engine::RoutineHandle SaveSnapRoutine;
};

} // namespace Zandoro
