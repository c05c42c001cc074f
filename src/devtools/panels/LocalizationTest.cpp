/*
 * Switches the language and the font material from a test panel. Describe registers the handlers
 * by name; each language handler passes its fixed code through Select to the shared Localization
 * instance, while the material is set on the panel's own text.
 */
#include "devtools/panels/LocalizationTest.h"

#include "dialogue/localization/Localization.h"
#include "dialogue/localization/LocalizedRichText.h"
#include "engine/core/Type.h"

namespace Zandoro {

void LocalizationTest::Describe(Engine::Type<LocalizationTest>& type) {
    using Panel = LocalizationTest;
    // The quoted names stand apart from the C++ identifiers, so renaming a handler leaves its
    // registered name as it was.
    type.Field("Text", &Panel::Text)
        .Method("ChangeMaterialIndex", &Panel::ChangeMaterialIndex)
        .Method("ChangeToEnglish", &Panel::ChangeToEnglish)
        .Method("ChangeToSpanish", &Panel::ChangeToSpanish)
        .Method("ChangeToFrench", &Panel::ChangeToFrench)
        .Method("ChangeToGerman", &Panel::ChangeToGerman)
        .Method("ChangeToPortuguese", &Panel::ChangeToPortuguese)
        .Method("ChangeToRussian", &Panel::ChangeToRussian)
        .Method("ChangeToJapanese", &Panel::ChangeToJapanese)
        .Method("ChangeToKorean", &Panel::ChangeToKorean)
        .Method("ChangeToChineseSim", &Panel::ChangeToChineseSim)
        .Method("ChangeToChineseTrad", &Panel::ChangeToChineseTrad)
        .Method("ChangeToMalay", &Panel::ChangeToMalay)
        .Method("GetCurrentLanguage", &Panel::GetCurrentLanguage);
}

void LocalizationTest::ChangeMaterialIndex(int index) const {
    Text->SetMaterialId(index);
}

void LocalizationTest::Select(std::string_view code) {
    // The code is passed on unchecked, so it must be spelled as Localization knows it.
    Lexora::Localization::Instance()->SelectLanguage(code);
}

void LocalizationTest::GetCurrentLanguage() const {
    std::ignore = Lexora::Localization::Instance();
}

} // namespace Zandoro
