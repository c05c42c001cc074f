/*
 * Sets a label's font before its text, and passes on usedFallback so that the font can follow the
 * language the words really came from.
 */
#include "dialogue/localization/LocalizeOrvikRichText.h"

#include "engine/ui/Label.h"

namespace Lexora {

void LocalizeOrvikRichText::Describe(Engine::Type<LocalizeOrvikRichText>& type) {
    type.Base<LocalizedTextComponent>().Field("MaterialId", &LocalizeOrvikRichText::MaterialId);
}

void LocalizeOrvikRichText::SetText(Engine::Label& label, std::string value, bool usedFallback) {
    Localization::ApplyFont(label, MaterialId, usedFallback);
    label.SetText(std::move(value));
}

} // namespace Lexora
