/*
 * Shows one snapshot record and writes changes of its name, description and important flag back to
 * it. Initialize must come before any saving or selecting, which go through snapShot. Opening and
 * closing the row also turn its selection switch on and off, and OnSnapshotSelected passes that on
 * to the section. Fold leaves the switch alone, so a row folded by a sibling stays selected and
 * two can be compared.
 */
#include "devtools/popup/SnapshotUIElement.h"

#include "devtools/CheatsManager.h"
#include "devtools/popup/SnapshotCheatsUISection.h"
#include "devtools/snapshots/SnapShotDB.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <fmt/core.h>

namespace Zandoro {

using namespace Engine;

namespace {

// Cyan, red, black, green, magenta and yellow, each dark enough to read on paper.
const std::map<TypeSH, std::pair<std::string, Color>> kindMarks{
    {TypeSH::time, {"T", {0, 0.6F, 0.65F}}},      {TypeSH::trigger, {"E", {0.8F, 0.15F, 0.1F}}},
    {TypeSH::demand, {"D", {0, 0, 0}}},           {TypeSH::online, {"O", {0.1F, 0.6F, 0.2F}}},
    {TypeSH::backup, {"B", {0.75F, 0.1F, 0.7F}}},
};
constexpr Color restoredLast{0.85F, 0.6F, 0};

} // namespace

void SnapshotUIElement::Describe(Type<SnapshotUIElement>& type) {
    using Row = SnapshotUIElement;
    type.Base<ExpandingRow>()
        .Field("title", &Row::title)
        .Field("type", &Row::type)
        .Field("date", &Row::date)
        .Field("description", &Row::description)
        .Field("origin", &Row::origin)
        .Field("idInServer", &Row::idInServer)
        .Field("selected", &Row::selected)
        .Field("important", &Row::important)
        .Field("titleEditor", &Row::titleEditor)
        .Field("descriptionEditor", &Row::descriptionEditor)
        .Field("Edit", &Row::Edit)
        .Field("editors", &Row::editors)
        .Method("OnEdit", &Row::OnEdit)
        .Method("OnCancel", &Row::OnCancel)
        .Method("OnSave", &Row::OnSave)
        .Method("OnImportantChanged", &Row::OnImportantChanged)
        .Method("OnSnapshotSelected", &Row::OnSnapshotSelected);
}

void SnapshotUIElement::Initialize(const Ref<SnapShot>& record, bool isSelected) {
    snapShot = record;
    Owner().SetName(record->name);
    title->SetText(record->name);
    // Compared only here, so a row keeps its color until the list is rebuilt.
    if (record->file == Preferences::GetString(SnapShotDB::restoredKey)) {
        title->SetColor(restoredLast);
    }
    // A kind without an entry leaves the label as the template has it.
    if (const auto mark = kindMarks.find(record->type); mark != kindMarks.end()) {
        type->SetText(mark->second.first);
        type->SetColor(mark->second.second);
    }
    date->SetText(record->Timestamp().ToString());
    description->SetText(record->description);
    origin->SetText(fmt::format("Branch {}   {}   {}", record->branch, record->os, record->author));
    idInServer->SetText(std::to_string(record->idServer));
    // An id of -1 stands for no copy on the server; the label's whole parent is hidden then.
    idInServer->Owner().Parent()->SetActive(record->idServer != -1);
    // Quiet setters, since these only mirror the record. A reported change would lead back to
    // SaveDB and Select though nobody touched the switches.
    important->SetOnQuietly(record->important);
    selected->SetOnQuietly(isSelected);
}

void SnapshotUIElement::OpenOption() {
    // Not the quiet setter this time, because the section has to learn of the selection.
    selected->SetOn(true);
    ExpandingRow::OpenOption();
}

void SnapshotUIElement::CloseOption() {
    selected->SetOn(false);
    ExpandingRow::CloseOption();
}

void SnapshotUIElement::Fold() {
    // Closes the editors along with the panel, dropping unsaved text. This also runs from
    // OnActivated, possibly before Initialize, so it uses only the widgets and not the record.
    OnCancel();
    ExpandingRow::Fold();
}

void SnapshotUIElement::ShowEditors(bool editing) const {
    // Refilled from the labels on opening and closing alike, so that a cancelled text does not
    // come back.
    titleEditor->SetTextQuietly(title->Text());
    descriptionEditor->SetTextQuietly(description->Text());
    editors->SetActive(editing);
    Edit->SetActive(!editing);
}

void SnapshotUIElement::OnSave() const {
    title->SetText(snapShot->name = titleEditor->Text());
    description->SetText(snapShot->description = descriptionEditor->Text());
    CheatsManager::SaveDB();
    // Must come last: it refills the editors from the labels, so an earlier call would overwrite
    // the typed text before it is stored.
    OnCancel();
}

void SnapshotUIElement::OnImportantChanged(bool flag) const {
    // Takes effect at once, without waiting for OnSave.
    snapShot->important = flag;
    CheatsManager::SaveDB();
}

void SnapshotUIElement::OnSnapshotSelected(bool on) const {
    // The row has to sit somewhere below a SnapshotCheatsUISection.
    Owner().FindInParents<SnapshotCheatsUISection>()->Select(snapShot, on);
}

} // namespace Zandoro
