/*
 * Declares a test panel with one handler without parameters for each language, so that a plain
 * button can choose one. They all end in the static Select.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Lexora {
class LocalizedRichText;
}

namespace Zandoro {

/// A panel for trying the languages and the font materials by hand.
class LocalizationTest final : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationTest>& type);

    void ChangeMaterialIndex(int index) const;
    void ChangeToEnglish() const { Select("en"); }
    void ChangeToSpanish() const { Select("es"); }
    void ChangeToFrench() const { Select("fr"); }
    void ChangeToGerman() const { Select("de"); }
    void ChangeToPortuguese() const { Select("pt"); }
    void ChangeToRussian() const { Select("ru"); }
    void ChangeToJapanese() const { Select("ja"); }
    void ChangeToKorean() const { Select("ko"); }
    // Chinese is told apart by script, not by country: Hans is simplified and Hant is traditional.
    void ChangeToChineseSim() const { Select("zh-Hans"); }
    void ChangeToChineseTrad() const { Select("zh-Hant"); }
    void ChangeToMalay() const { Select("ms"); }
    void GetCurrentLanguage() const;

private:
    static void Select(std::string_view code);

    // ChangeMaterialIndex uses it directly, so it must be set.
    Engine::Ref<Lexora::LocalizedRichText> Text;
};

} // namespace Zandoro
