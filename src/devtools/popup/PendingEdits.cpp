/*
 * Keeps the texts typed for save variables until they are stored or dropped. Set replaces the text
 * of an existing edit, so a variable has at most one and keeps its place in the list. Changed is
 * raised after the list is updated, so listeners that ask again see the new state.
 */
#include "devtools/popup/PendingEdits.h"

#include "engine/core/RunLocal.h"
#include "framework/save/SaveController.h"

namespace Zandoro {
namespace {

Engine::RunLocal<PendingEdits> current;

} // namespace

PendingEdits& PendingEdits::Current() {
    return *current;
}

std::optional<std::string> PendingEdits::Of(const Variable& variable) const {
    // Matched by address, not by content. The variable must outlive its edit, because IsIn and
    // SaveAllIn read through the pointer.
    const auto edit = std::ranges::find(edits, &variable, &Edit::variable);
    return edit == edits.end() ? std::nullopt : std::optional(edit->text);
}

bool PendingEdits::AnyIn(std::string_view collection) const {
    return std::ranges::any_of(edits, [collection](const Edit& edit) { return edit.IsIn(collection); });
}

void PendingEdits::Set(const Variable& variable, std::string text) {
    if (const auto edit = std::ranges::find(edits, &variable, &Edit::variable); edit != edits.end()) {
        edit->text = std::move(text);
    } else {
        edits.push_back({&variable, std::move(text)});
    }
    Changed.Raise();
}

void PendingEdits::Drop(const Variable& variable) {
    std::erase_if(edits, [&](const Edit& edit) { return edit.variable == &variable; });
    // Raised even when there was nothing to drop.
    Changed.Raise();
}

void PendingEdits::DropAllIn(std::string_view collection) {
    std::erase_if(edits, [collection](const Edit& edit) { return edit.IsIn(collection); });
    Changed.Raise();
}

void PendingEdits::SaveAllIn(std::string_view collection) {
    for (const Edit& edit : edits) {
        if (edit.IsIn(collection)) {
            Kestrune::ZovodUzevodivo::SaveController::SetVariableValue(edit.variable->IdVariable(), edit.text);
        }
    }
    // Removed after the loop, since erasing inside it would break the iteration. Changed is thus
    // raised once for the whole batch.
    DropAllIn(collection);
}

} // namespace Zandoro
