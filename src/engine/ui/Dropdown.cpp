/*
 * Keeps a chosen index and its caption in step with a list of texts, and offers those texts in a
 * sheet. Open rebuilds the rows, lays them out and then places the sheet. A click on a row goes
 * through SetValue, so it is clamped and announced like a change from code.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Control>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("caption", &Dropdown::caption)
        .Field("sheet", &Dropdown::sheet)
        .Field("list", &Dropdown::list)
        .Field("rowTemplate", &Dropdown::rowTemplate)
        .Field("maxListHeight", &Dropdown::maxListHeight)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .State("open", &Dropdown::IsOpen)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(List<std::string> value) {
    // Open rows hold indices into the old options, so the sheet closes before these are replaced.
    Close();
    options = std::move(value);
    SetValueQuietly(Value());
}

void Dropdown::AddOption(std::string option) {
    options.push_back(std::move(option));
    SetValueQuietly(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueQuietly(index);
    // Compares after clamping: with 3 options and 2 chosen, SetValue(9) stays at 2 and raises
    // nothing.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Dropdown::SetValueQuietly(int index) {
    // The lower bound is applied last, so that an empty list gives 0 and not -1.
    value = std::max(std::min(index, options.Count() - 1), 0);
    caption->SetText(options.empty() ? "" : options[value]);
}

bool Dropdown::IsOpen() const {
    return sheet->IsActive();
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) {
        return;
    }
    for (const Ref<Object>& row : list->Content()->Children()) {
        Destroy(row);
    }
    for (int index = 0; index < options.Count(); ++index) {
        AddRow(index);
    }
    sheet->SetActive(true);
    // PlaceSheet reads the sizes of the rows and the sheet, so layout has to run first. Scrolling
    // waits until the sheet has its final height.
    Layout::RefreshAll();
    PlaceSheet();
    list->ScrollTo(*list->Content()->Child(value));
}

void Dropdown::Close() {
    sheet->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsOpen() && AcceptClick()) {
        Open();
    }
}

void Dropdown::OnActivated() {
    Control::OnActivated();
    SetValueQuietly(value);
}

void Dropdown::OnDeactivated() {
    Control::OnDeactivated();
    Close();
}

void Dropdown::AddRow(int index) {
    const Ref<Button> row = Instantiate(rowTemplate, list->Content());
    Object& object = row->Owner();
    object.SetName(options[index]);
    // The template must have a label on or below it and a child named "Mark".
    object.FindInChildren<Label>()->SetText(options[index]);
    object.FindChild("Mark")->SetActive(index == value);
    object.SetActive(true);
    row->onClick.Add(this, [this, index] {
        // Closes first, so that listeners to the change find the sheet already shut.
        Close();
        SetValue(index);
    });
}

void Dropdown::PlaceSheet() const {
    const Object& rows = *list->Content();
    // What the sheet needs in height besides the area that shows the rows.
    const float frame = sheet->Size().y - rows.Parent()->Size().y;
    const Rect onScreen = Canvas::SpaceToScreen(Owner()).Bounds(Owner().WorldRect());
    const float below = onScreen.min.y / Screen::Density();
    const float above = (Screen::Size().y - onScreen.max.y) / Screen::Density();
    const float wanted = std::min(rows.Size().y, maxListHeight) + frame;
    // Goes up only if the list does not fit below and there is more room above. Wanting 320 with
    // 200 below and 350 above, it opens upwards; with 150 above, it stays below and is cut to 200.
    const bool upwards = below < wanted && above > below;

    Anchoring anchors = sheet->Anchors();
    anchors.anchorMin.y = anchors.anchorMax.y = upwards ? 1 : 0;
    anchors.pivot.y = upwards ? 0 : 1;
    anchors.sizeDelta.y = std::min(wanted, upwards ? above : below);
    sheet->SetAnchors(anchors);
}

} // namespace Engine
