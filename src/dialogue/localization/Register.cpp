/*
 * Makes the localization types known to the engine, and ties two kinds of names to the functions
 * that test them.
 */
#include "dialogue/localization/Register.h"

#include "dialogue/localization/CheckRichTextFont.h"
#include "dialogue/localization/FontMaterialPack.h"
#include "dialogue/localization/LanguageDropdown.h"
#include "dialogue/localization/LocalizeOrvikRichText.h"
#include "dialogue/localization/LocalizeOrvikTextFont.h"
#include "dialogue/localization/LocalizedRichTextUI.h"
#include "dialogue/localization/LocalizedText.h"
#include "dialogue/localization/LocalizedTittle.h"
#include "dialogue/localization/TextChecks.h"
#include "engine/assets/Checks.h"

namespace Lexora {

void RegisterLocalizationTypes() {
    Engine::Register<Localization, TextSheet, FontMaterialPack, LanguageDropdown, CheckRichTextFont>();
    // LocalizedTextComponent is not in the list: its SetText is pure virtual, so only derived
    // types can be created.
    Engine::Register<LocalizedText, LocalizedMeshText, LocalizedRichText, LocalizedRichTextUI, LocalizedTittle>();
    Engine::Register<LocalizeOrvikRichText, LocalizeOrvikRichTextUI, LocalizeOrvikMeshText, LocalizeOrvikTextFont>();
    // LocalizedTextComponent::Describe marks its key field with this same kind, which is what
    // links that field to TestKey.
    Engine::Checks::AddNameKind(Localization::textKey, TextChecks::TestKey);
    Engine::Checks::AddNameKind(Localization::textWithKeys, TextChecks::TestKeysIn);
}

} // namespace Lexora
