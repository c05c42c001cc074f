/*
 * Shows a row's panel on a tap, after folding any other open row under the same parent, and hides
 * it on the next tap.
 */
#include "devtools/popup/ExpandingRow.h"

#include "engine/scene/Object.h"

namespace Zandoro {

void ExpandingRow::Describe(Engine::Type<ExpandingRow>& type) {
    type.Field("Panel", &ExpandingRow::Panel).Method("OnClickOption", &ExpandingRow::OnClickOption);
}

void ExpandingRow::OnClickOption() {
    Panel->IsActive() ? CloseOption() : OpenOption();
}

void ExpandingRow::OpenOption() {
    for (const auto& row : Owner().Parent()->FindAllInChildren<ExpandingRow>()) {
        if (row != this && row->Panel->IsActive()) {
            // Fold and not CloseOption, so that what a derived class adds to CloseOption does not
            // happen to a row that merely gives way.
            row->Fold();
        }
    }
    Panel->SetActive(true);
}

void ExpandingRow::CloseOption() {
    Fold();
}

void ExpandingRow::Fold() {
    Panel->SetActive(false);
}

} // namespace Zandoro
