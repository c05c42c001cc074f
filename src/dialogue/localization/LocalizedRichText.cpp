/*
 * Applies the font and the text under two separate switches, the font first.
 */
#include "dialogue/localization/LocalizedRichText.h"

#include "engine/ui/Label.h"

namespace Lexora {

void LocalizedRichText::Describe(Engine::Type<LocalizedRichText>& type) {
    type.Base<LocalizedTextComponent>()
        .Field("MaterialId", &LocalizedRichText::MaterialId)
        .Field("textApply", &LocalizedRichText::textApply)
        .Field("fontApply", &LocalizedRichText::fontApply);
}

// Drops the fallback flag, so ApplyFont is not told when the words came from another language.
void LocalizedRichText::SetText(Engine::Label& label, std::string value, bool) {
    if (fontApply) {
        Localization::ApplyFont(label, MaterialId);
    }
    if (textApply) {
        label.SetText(std::move(value));
    }
}

} // namespace Lexora
