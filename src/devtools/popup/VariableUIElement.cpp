/*
 * Shows one variable and turns edits of it into pending changes. Initialize picks the text to
 * show, AssignValue chooses between toggle, date controls and text field, and edits pass through
 * markAsChanged into PendingEdits. Where a value is merely shown, toggles and inputs are filled by
 * the quiet setters, so that it does not count as an edit. Initialize has to run first, as it sets
 * the variable that edits are stored for.
 */
#include "devtools/popup/VariableUIElement.h"

#include "devtools/popup/DateTimePicker.h"
#include "devtools/popup/GodModeVarsCheatsUISection.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "platform/Device.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;
using Kestrune::ZovodUzevodivo::TypeData;

namespace {

// Bool and DateTime fall to Anything, since the text field also shows their values when these
// cannot be parsed.
TextInput::Accepts InputFor(TypeData kind) {
    if (kind == TypeData::Int) {
        return TextInput::Accepts::Integer;
    }
    return kind == TypeData::Float || kind == TypeData::Double ? TextInput::Accepts::Decimal
                                                               : TextInput::Accepts::Anything;
}

} // namespace

void VariableUIElement::Describe(Type<VariableUIElement>& type) {
    using Row = VariableUIElement;
    type.Base<ExpandingRow>()
        .Field("title", &Row::title)
        .Field("description", &Row::description)
        .Field("defaultLabel", &Row::defaultLabel)
        .Field("selected", &Row::selected)
        .Field("NoBool", &Row::NoBool)
        .Field("Bool", &Row::Bool)
        .Field("Date", &Row::Date)
        .Field("dateLabel", &Row::dateLabel)
        .Field("timeLabel", &Row::timeLabel)
        .Field("seconds", &Row::seconds)
        .Field("milliseconds", &Row::milliseconds)
        .Method("onValueChangedBool", &Row::onValueChangedBool)
        .Method("onValueChangedNoBool", &Row::onValueChangedNoBool)
        .Method("onValueChangedDate", &Row::onValueChangedDate)
        .Method("onSelectedToSave", &Row::onSelectedToSave)
        .Method("onClickDate", &Row::onClickDate)
        .Method("onClickTime", &Row::onClickTime)
        .Method("OnClickCopyValue", &Row::OnClickCopyValue)
        .Method("OnClickPasteValue", &Row::OnClickPasteValue)
        .Method("OnClickCopyDefault", &Row::OnClickCopyDefault);
}

// Keeps a pointer to shown, so the variable must outlive its use by this row. With the full path,
// a variable B of collection A with the value 5 is titled A:B (5); a DateTime gets no value in its
// title.
void VariableUIElement::Initialize(const PendingEdits::Variable& shown, bool withFullPath) {
    variable = &shown;
    Owner().SetName(shown.NameVariable());
    const std::string name = (withFullPath ? shown.NameCollection() + ":" : "") + shown.NameVariable();
    title->SetText(shown.IdType() == TypeData::DateTime ? name : fmt::format("{} ({})", name, shown.Value()));
    description->SetText(shown.Description());
    defaultLabel->SetText("Default: " + shown.DefaultValue());
    NoBool->SetAccepts(InputFor(shown.IdType()));

    const auto pending = PendingEdits::Current().Of(shown);
    // The tick can only be taken away by hand: without a pending change it is locked, and
    // markAsChanged sets and unlocks it.
    selected->SetOnQuietly(pending.has_value());
    selected->SetInteractable(pending.has_value());
    AssignValue(pending.value_or(shown.Value()));
}

void VariableUIElement::AssignValue(const std::string& text) {
    const auto flag = variable->IdType() == TypeData::Bool ? Numbers::ParseBool(text) : std::nullopt;
    const auto time = variable->IdType() == TypeData::DateTime ? DateTime::Parse(text) : std::nullopt;
    // Exactly one kind of control is shown. A Bool variable whose text is no flag gets the text
    // field, where it can be corrected.
    Bool->Owner().SetActive(flag.has_value());
    Date->SetActive(time.has_value());
    NoBool->Owner().SetActive(!flag && !time);

    Bool->SetOnQuietly(flag.value_or(false));
    ShowDate(time.value_or(DateTime()));
    NoBool->SetTextQuietly(text);
}

void VariableUIElement::ShowDate(DateTime value) {
    // Kept as the picker's starting point for when the parts typed by hand no longer form a date.
    date = value;
    dateLabel->SetText(fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day()));
    timeLabel->SetText(fmt::format("{}:{}", date.Hour(), date.Minute()));
    seconds->SetTextQuietly(std::to_string(date.Second()));
    milliseconds->SetTextQuietly(std::to_string(date.Millisecond()));
}

// Reads the widgets and not the date field, so seconds and milliseconds typed by hand are
// included.
std::string VariableUIElement::DateText() const {
    return fmt::format("{} {}:{}.{}", dateLabel->Text(), timeLabel->Text(), seconds->Text(), milliseconds->Text());
}

void VariableUIElement::onValueChangedBool(bool value) const {
    markAsChanged(Numbers::ToString(value));
}

void VariableUIElement::markAsChanged(const std::string& text) const {
    selected->SetOnQuietly(true);
    selected->SetInteractable(true);
    PendingEdits::Current().Set(*variable, text);
}

void VariableUIElement::onSelectedToSave(bool on) {
    selected->SetInteractable(on);
    if (!on) {
        // With the pending change dropped, the row falls back to the variable's own value.
        // AssignValue marks nothing, so the change does not come back.
        PendingEdits::Current().Drop(*variable);
        AssignValue(variable->Value());
    }
}

void VariableUIElement::onClickDate() {
    // The row must sit below a GodModeVarsCheatsUISection, which lends the picker.
    Owner().FindInParents<GodModeVarsCheatsUISection>()->Picker()->PickDate(DateTime::Parse(DateText()).value_or(date),
                                                                            {this, &VariableUIElement::OnDatePicked});
}

void VariableUIElement::onClickTime() {
    Owner().FindInParents<GodModeVarsCheatsUISection>()->Picker()->PickTime(DateTime::Parse(DateText()).value_or(date),
                                                                            {this, &VariableUIElement::OnDatePicked});
}

void VariableUIElement::OnDatePicked(DateTime value) {
    // ShowDate goes first, because onValueChangedDate builds the pending text from the widgets.
    ShowDate(value);
    onValueChangedDate();
}

void VariableUIElement::OnClickCopyValue() const {
    const std::string text = Bool->Owner().IsActive() ? Numbers::ToString(Bool->IsOn()) : NoBool->Text();
    Platform::Device::Current().SetClipboard(Date->IsActive() ? DateText() : text);
}

// Pasted text goes to the control that is showing, and a date or flag that does not parse is
// ignored. The setters here are not the quiet ones, as a paste is an edit.
void VariableUIElement::OnClickPasteValue() {
    const std::string text = Platform::Device::Current().Clipboard();
    if (NoBool->Owner().IsActive()) {
        NoBool->SetText(text);
    } else if (const auto pasted = DateTime::Parse(text); pasted && Date->IsActive()) {
        OnDatePicked(*pasted);
    } else if (const auto flag = Numbers::ParseBool(text); flag && Bool->Owner().IsActive()) {
        Bool->SetOn(*flag);
    }
}

void VariableUIElement::OnClickCopyDefault() const {
    Platform::Device::Current().SetClipboard(variable->DefaultValue());
}

} // namespace Zandoro
