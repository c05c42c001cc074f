#pragma once

#include "devtools/popup/ExpandingRow.h"
#include "devtools/popup/PendingEdits.h"
#include "devtools/popup/Widgets.h"
#include "engine/core/DateTime.h"

namespace Zandoro {

/// One variable in the editor, with the controls that suit its kind. A text that is not of its kind is shown as it is,
/// so that it can be mended. Its tick tells that it has a pending change, and unticking drops that.
class VariableUIElement final : public ExpandingRow {
public:
    static void Describe(Engine::Type<VariableUIElement>& type);

    void Initialize(const PendingEdits::Variable& shown, bool withFullPath);

    void onValueChangedBool(bool value) const;
    void onValueChangedNoBool(const std::string& text) const { markAsChanged(text); }
    void onValueChangedDate() const { markAsChanged(DateText()); }
    void onSelectedToSave(bool on);
    void onClickDate();
    void onClickTime();

    void OnClickCopyValue() const;
    void OnClickPasteValue();
    void OnClickCopyDefault() const;

private:
    /// Shows the text in the fitting controls, without marking anything.
    void AssignValue(const std::string& text);
    void ShowDate(Engine::DateTime value);
    void OnDatePicked(Engine::DateTime value);
    std::string DateText() const;
    void markAsChanged(const std::string& text) const;

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> description;
    Engine::Ref<Engine::Label> defaultLabel;
    Engine::Ref<Engine::Toggle> selected;
    Engine::Ref<Engine::TextInput> NoBool;
    Engine::Ref<Engine::Toggle> Bool;
    Engine::Ref<Engine::Object> Date;
    Engine::Ref<Engine::Label> dateLabel;
    Engine::Ref<Engine::Label> timeLabel;
    Engine::Ref<Engine::TextInput> seconds;
    Engine::Ref<Engine::TextInput> milliseconds;

    const PendingEdits::Variable* variable = nullptr;
    Engine::DateTime date;
};

} // namespace Zandoro
