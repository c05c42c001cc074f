/*
 * Lists the collections of the save, the variables of one collection or the matches of a search,
 * and offers to save or cancel pending edits. The open group's name is the scope for the list, the
 * buttons, saving and dropping alike. The edits themselves live in PendingEdits, whose Changed
 * event refreshes the buttons here.
 */
#include "devtools/popup/GodModeVarsCheatsUISection.h"

#include "devtools/popup/DateTimePicker.h"
#include "devtools/popup/PendingEdits.h"
#include "devtools/popup/VariableUIElement.h"
#include "engine/scene/Object.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

// Caps the rows of a search only; a collection opened without a filter is listed whole.
constexpr std::size_t mostMatches = 15;

std::vector<PendingEdits::Variable*> Search(const std::string& key) {
    std::vector<PendingEdits::Variable*> found;
    for (const std::string& path : SaveManager::GetPersistentVariableMatchWith(key)) {
        // Paths that give no variable do not use up the limit: of 20 paths with 3 null results,
        // the first 15 of the other 17 are returned.
        if (auto* variable = SaveManager::GetPersistentVariableBase(path); variable && found.size() < mostMatches) {
            found.push_back(variable);
        }
    }
    return found;
}

} // namespace

void GodModeVarsCheatsUISection::Describe(Type<GodModeVarsCheatsUISection>& type) {
    using Section = GodModeVarsCheatsUISection;
    type.Base<BrowserSection>()
        .Field("variableTemplate", &Section::variableTemplate)
        .Field("FootButtons", &Section::FootButtons)
        .Field("picker", &Section::picker)
        .Method("OnSaveButtonClick", &Section::OnSaveButtonClick)
        .Method("OnCancelButtonClick", &Section::OnCancelButtonClick);
}

void GodModeVarsCheatsUISection::OnCreated() {
    BrowserSection::OnCreated();
    PendingEdits::Current().Changed.Add(this, &GodModeVarsCheatsUISection::OnCollectionChanged);
}

void GodModeVarsCheatsUISection::AddRows(const std::string& filter) {
    // The buttons depend on the open group as well as on the edits, so they are refreshed with the
    // list and not only on Changed.
    OnCollectionChanged();
    const std::string& collection = OpenGroup();
    if (collection.empty() && filter.empty()) {
        AddAllCollections();
        return;
    }
    // Inside a collection its name is put before the search text: "gold" typed in the collection
    // "Player" searches for "Player:gold".
    const auto variables =
        filter.empty() ? SaveManager::SaveScritableFile().Collections().GetCollection(collection)->GetListVariables()
                       : Search(collection.empty() ? filter : collection + ":" + filter);
    for (const auto* variable : variables) {
        Instantiate(variableTemplate, Content())->Initialize(*variable, collection.empty());
    }
}

void GodModeVarsCheatsUISection::AddAllCollections() {
    const auto& collections = SaveManager::SaveScritableFile().Collections().Collections();
    // The first is the store's own, and only a search finds its variables.
    for (std::size_t index = 1; index < collections.size(); ++index) {
        const std::string& name = collections[index].NameCollection();
        // Relies on the group row having a child named Pending, which marks a collection with
        // unsaved edits.
        AddGroupRow(name)->FindChild("Pending")->SetActive(PendingEdits::Current().AnyIn(name));
    }
}

void GodModeVarsCheatsUISection::OnCollectionChanged() const {
    FootButtons->SetActive(PendingEdits::Current().AnyIn(OpenGroup()));
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    PendingEdits::Current().SaveAllIn(OpenGroup());
    OnReturnButtonClick();
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    PendingEdits::Current().DropAllIn(OpenGroup());
    OnReturnButtonClick();
}

} // namespace Zandoro
