/*
 * Keeps a list of rows in step with an open group and a search text. Every change ends in
 * OnChangeFilter, which throws the rows away and has the derived class make new ones through
 * AddRows. Opening a group, going back and activating the section all pass through Open.
 */
#include "devtools/popup/BrowserSection.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

void BrowserSection::Describe(Type<BrowserSection>& type) {
    type.Base<CheatsUISection>()
        .Field("groupTemplate", &BrowserSection::groupTemplate)
        .Field("content", &BrowserSection::content)
        .Field("filterText", &BrowserSection::filterText)
        .Field("filterClear", &BrowserSection::filterClear)
        .Field("returnButton", &BrowserSection::returnButton);
}

void BrowserSection::OnCreated() {
    filterText->onValueChanged.Add(this, &BrowserSection::OnChangeFilter);
    filterClear->onClick.Add(this, &BrowserSection::OnClearFilter);
    returnButton->onClick.Add(this, &BrowserSection::OnReturnButtonClick);
}

void BrowserSection::OnChangeFilter(const std::string& filter) {
    filterClear->Owner().SetActive(!filter.empty());
    for (const Ref<Object>& row : content->Children()) {
        Destroy(row);
    }
    AddRows(filter);
    content->FindInParents<ScrollView>()->SetNormalizedPosition({});
}

void BrowserSection::OnClearFilter() const {
    // Not the quiet setter: the change event is what runs OnChangeFilter and brings back the
    // unfiltered rows.
    filterText->SetText("");
}

void BrowserSection::OnReturnButtonClick() {
    Open("");
}

void BrowserSection::Open(const std::string& group) {
    // Set before Refresh, because AddRows can read it through OpenGroup.
    openGroup = group;
    returnButton->SetInteractable(!group.empty());
    returnButton->Owner().FindInChildren<Label>()->SetText(group.empty() ? "< Return"
                                                                         : fmt::format("< Return from \"{}\"", group));
    // Quiet, so that the rows are made once, by Refresh, and not also by the change event.
    filterText->SetTextQuietly("");
    Refresh();
}

void BrowserSection::Refresh() {
    OnChangeFilter(filterText->Text());
}

Ref<Object> BrowserSection::AddGroupRow(const std::string& group) {
    const Ref<Object> row = Instantiate(groupTemplate, content);
    row->SetName(group);
    row->FindInChildren<Label>()->SetText(group);
    // The lambda holds its own copy of the name, since the click comes long after the caller's
    // string may be gone.
    row->Get<Button>()->onClick.Add(this, [this, group] { Open(group); });
    return row;
}

} // namespace Zandoro
