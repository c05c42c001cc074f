#pragma once

#include "devtools/popup/CheatsUISection.h"
#include "devtools/popup/Widgets.h"
#include "devtools/snapshots/SnapShot.h"

#include <map>

namespace Zandoro {

class SnapshotUIElement;
class WarningLogic;

/// The list of snapshots, and everything that a tester does with them. No automatic one is made while it is open.
class SnapshotCheatsUISection final : public CheatsUISection {
public:
    static void Describe(Engine::Type<SnapshotCheatsUISection>& type);

    void AddAllSnapshots();
    void Select(const Engine::Ref<SnapShot>& record, bool selected);

    void Sort();
    void SnapshotNow();
    static void SetInterval(const std::string& seconds);
    static void SetCapacity(const std::string& count);
    static void ReturnToNow();
    void Import();
    static void Subscribe();
    void Download();

    // These act on the selection.
    void Restore();
    void Delete();
    void Upload();
    /// Puts on the clipboard how the second selected save, or else the current one, differs from the first.
    void Compare() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ListenToTransfers();
    bool IsListed(const SnapShot& record) const;
    void ShowSelection() const;
    void Tell(const std::string& message, const std::string& button = "OK") const;

    Engine::Ref<Engine::Label> totalSnapshots;
    Engine::Ref<Engine::TextInput> autoSnapshotTime;
    Engine::Ref<Engine::TextInput> maxSnapshotsNumber;
    Engine::Ref<Engine::TextInput> filter;
    Engine::Ref<Engine::TextInput> idToDownload;
    Engine::Ref<Engine::Object> returnToNow;
    Engine::Ref<Engine::Object> upload;
    Engine::Ref<Engine::Object> restore;
    Engine::Ref<Engine::Object> compare;
    /// The arrow that shows the order.
    Engine::Ref<Engine::Object> sort;
    std::map<TypeSH, Engine::Ref<Engine::Toggle>> kindToggles;
    Engine::Ref<Engine::Toggle> important;
    Engine::Ref<WarningLogic> Warning;
    /// Shown while something is selected; the other one while nothing is.
    Engine::Ref<Engine::Object> ElementButtons;
    Engine::Ref<Engine::Object> UploadButtons;
    Engine::Ref<Engine::Object> snapshotsContent;
    Engine::Ref<SnapshotUIElement> snapshotTemplate;

    /// Newest first.
    bool sortOrder = false;
    /// In the order selected.
    Engine::List<Engine::Ref<SnapShot>> selectedSnapshots;
};

} // namespace Zandoro
