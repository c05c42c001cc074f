#pragma once

#include "devtools/popup/ExpandingRow.h"
#include "devtools/popup/Widgets.h"

namespace Zandoro {

struct SnapShot;

/// One snapshot in the list. A tap selects it and unfolds its details, where it can be renamed and protected.
class SnapshotUIElement final : public ExpandingRow {
public:
    static void Describe(Engine::Type<SnapshotUIElement>& type);

    void Initialize(const Engine::Ref<SnapShot>& record, bool isSelected);

    void OpenOption() override;
    void CloseOption() override;
    void OnEdit() const { ShowEditors(true); }
    void OnCancel() const { ShowEditors(false); }
    void OnSave() const;
    void OnImportantChanged(bool flag) const;
    void OnSnapshotSelected(bool on) const;

private:
    void Fold() override;
    void ShowEditors(bool editing) const;

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> type;
    Engine::Ref<Engine::Label> date;
    Engine::Ref<Engine::Label> description;
    /// Its branch, author and system.
    Engine::Ref<Engine::Label> origin;
    Engine::Ref<Engine::Label> idInServer;
    Engine::Ref<Engine::Toggle> selected;
    Engine::Ref<Engine::Toggle> important;
    Engine::Ref<Engine::TextInput> titleEditor;
    Engine::Ref<Engine::TextInput> descriptionEditor;
    Engine::Ref<Engine::Object> Edit;
    /// The two inputs, with the buttons that save and cancel.
    Engine::Ref<Engine::Object> editors;
    Engine::Ref<SnapShot> snapShot;
};

} // namespace Zandoro
