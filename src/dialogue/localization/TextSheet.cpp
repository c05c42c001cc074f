/*
 * Keeps a sheet's rows as raw nodes and checks their shape on loading, so that code such as
 * TestSheets can take each row for a map.
 */
#include "dialogue/localization/TextSheet.h"

#include "engine/core/Problems.h"
#include "engine/core/Type.h"

namespace Lexora {

using namespace Engine;

void TextSheet::Describe(Type<TextSheet>& type) {
    type.Field("texts", &TextSheet::texts);
}

void TextSheet::OnLoaded() {
    if (!texts.IsMap()) {
        throw ContentError(Origin(), "expected `texts`, a map from keys to their rows");
    }
    for (const Node& row : texts.items) {
        // A cell with items of its own is not a plain text.
        if (!row.IsMap() || std::ranges::any_of(row.items, [](const Node& cell) { return !cell.items.empty(); })) {
            throw ContentError(row.source, "expected a text for each language; quote those with braces or commas");
        }
    }
}

} // namespace Lexora
