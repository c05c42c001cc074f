/*
 * Applies the font for MaterialId at every activation; it listens to no language event, so a
 * visible label waits for its next activation.
 */
#include "dialogue/localization/LocalizeOrvikTextFont.h"

#include "dialogue/localization/Localization.h"
#include "engine/ui/Label.h"

namespace Lexora {

void LocalizeOrvikTextFont::Describe(Engine::Type<LocalizeOrvikTextFont>& type) {
    type.Field("text", &LocalizeOrvikTextFont::text).Field("MaterialId", &LocalizeOrvikTextFont::MaterialId);
}

void LocalizeOrvikTextFont::OnActivated() {
    Localization::ApplyFont(*text, MaterialId);
}

} // namespace Lexora
