#pragma once

#include "dialogue/localization/IndexObject.h"
#include "dialogue/localization/LanguageObject.h"
#include "dialogue/localization/ParametersObject.h"
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace Engine {
class Font;
class Label;
} // namespace Engine

namespace Lexora {

class FontMaterialPack;
class TextSheet;

enum class LanguageDirection { LeftToRight, RightToLeft };

/// Whatever redraws itself when the language changes.
class ILocalize {
public:
    virtual ~ILocalize() = default;
    virtual void OnLocalize() = 0;
};

/// Turns text keys into the player's language: the one they chose, else the desktop's, else English. The key index,
/// each language's table and the parameter table are derived from the sheets in content/Texts.
class Localization final : public Engine::Asset {
public:
    using Arguments = std::span<const std::string>;

    static constexpr std::string_view path = "Localization";
    static constexpr std::string_view preferenceKey = "Lexora.SelectedLanguage";
    /// The kind of name for a described field that holds a key, which may be left empty.
    static constexpr std::string_view textKey = "text key";
    /// The same for a field whose text may hold `{%Key}`.
    static constexpr std::string_view textWithKeys = "text with keys";

    static void Describe(Engine::Type<Localization>& type);

    /// Its first use chooses the language. Empty, with an error in the log, when the content has no settings.
    static Engine::Ref<Localization> Instance();

    /// The key's text with its references filled in, `parameters` being `{$1}`, `{$2}`...; "[key]" for an unknown key.
    static std::string Get(std::string_view key, Arguments parameters = {});
    static std::string Get(std::string_view key, bool& usedFallback, Arguments parameters = {});
    /// The key's text with the arguments in place of `{0}`, `{1}`...
    template <class... Args>
    static std::string GetFormat(std::string_view key, const Args&... arguments) {
        bool usedFallback = false;
        return GetFormatList(key, usedFallback,
                             std::array<std::string, sizeof...(Args)>{Engine::Text::Of(arguments)...});
    }
    static std::string GetFormatList(std::string_view key, bool& usedFallback, Arguments arguments);
    static std::string SubstituteVariables(std::string text, bool fromFallback = false, Arguments parameters = {});

    /// The key's value in a column of the parameter table.
    static std::optional<std::string> GetCommand(std::string_view key, std::string_view parameter);
    static bool CommandExist(std::string_view key);
    static bool KeyExist(std::string_view key);
    static Engine::List<std::string> GetKeys();
    static std::string GetAllText();
    /// A number as the player's language writes it, with the decimal mark that the text `decimalMarkKey` gives ("4,5"
    /// in Spanish); the invariant form of `Numbers::ToString`, which files keep, without one.
    static std::string Number(float value);
    static constexpr std::string_view decimalMarkKey = "Number_DecimalMark";
    /// A whole number as the player's language writes it, with the mark that the text `groupMarkKey` gives between its
    /// thousands ("3.000" in Spanish); without that text, `Numbers::Grouped`.
    static std::string Grouped(std::int64_t value);
    static constexpr std::string_view groupMarkKey = "Number_GroupMark";
    /// With that many places after the language's decimal mark, and its thousands grouped as `Grouped` does: "1.234,50"
    /// in Spanish. For an amount of money.
    static std::string Fixed(double value, int places);
    /// Gives long words places at which a line may break, about every `width` characters.
    static std::string BreakWithInvisibleSpaces(std::string_view text, int width);

    /// Adds the listener once, and localizes it now.
    template <class Listener>
    static void AddOnLocalizeEvent(Listener* listener) {
        Localize().AddOnce(listener, &ILocalize::OnLocalize);
        listener->OnLocalize();
    }
    template <class Listener>
    static void RemoveOnLocalizeEvent(Listener* listener) {
        Localize().Remove(listener, &ILocalize::OnLocalize);
    }
    /// Raised after a change of language.
    static Engine::Event<>& Localize();
    static void InvokeOnLocalize() { Localize().Raise(); }

    int SelectedLanguage() const { return selectedLanguage; }
    /// Refuses an unsupported language with a warning.
    void SetSelectedLanguage(int index);
    /// Takes the fallback language for an unsupported one.
    void SelectLanguage(int index);
    /// Does nothing for an unknown code.
    void SelectLanguage(std::string_view code);
    /// The fallback language's for an unknown code.
    int GetLanguageIndex(std::string_view code) const;
    int SetStringAsSystemLanguage(std::string_view code) const { return GetLanguageIndex(code); }
    bool IsLanguageSupported(int index) const;
    /// The indexes of the languages on offer, in order.
    Engine::List<int> SupportedLanguages() const;
    /// The selected language's position among those.
    int SelectedLanguageIndex() const { return SupportedLanguages().IndexOf(selectedLanguage); }
    LanguageDirection GetLanguageDirection(int index) const;
    LanguageDirection SelectedLanguageDirection() const { return GetLanguageDirection(selectedLanguage); }

    Engine::List<std::string> EnglishLanguageNames() const { return OfSupported(&LanguageDefinition::languageEnName); }
    Engine::List<std::string> LocalizedLanguageNames() const { return OfSupported(&LanguageDefinition::languageOrig); }
    Engine::List<std::string> LanguageCodes() const { return OfSupported(&LanguageDefinition::languageCode); }
    static std::string EnglishLanguageName() { return Get("LANGUAGE_EN"); }
    static std::string LocalizedLanguageName() { return Get("MENU_LANGUAGE_THIS"); }

    /// Gives a label the rich-text font of the selected or the fallback language, and that material of its pack.
    static void ApplyFont(Engine::Label& label, int materialId, bool ofFallback = false);

    const IndexObject& Index() const { return indexLanguage; }
    const LanguageObject& Table(int language) const { return tables[language]; }
    void Validate(Engine::Problems& problems) const override;

    Engine::Ref<Engine::Font> CurrentRichTextFont;
    Engine::Ref<Engine::Font> CurrentFont;
    Engine::Ref<FontMaterialPack> CurrentFontMaterial;
    Engine::Ref<Engine::Font> FallbackRichTextFont;
    Engine::Ref<Engine::Font> FallbackFont;
    Engine::Ref<FontMaterialPack> FallbackFontMaterial;

private:
    void OnLoaded() override;
    void AddRow(const Engine::Node& row);
    void ChooseLanguage();
    std::optional<int> FindSupported(std::string_view code) const;
    void LoadFonts();
    void SaveChoice() const;
    Engine::List<std::string> OfSupported(std::string LanguageDefinition::* field) const;

    Engine::List<Engine::Ref<TextSheet>> sheets;
    IndexObject indexLanguage;
    ParametersObject parametersFile;
    /// Empty means all.
    Engine::List<int> supportedLanguages;
    int selectedLanguage = 0;
    int fallbackLanguage = 0;

    /// By language index.
    Engine::List<LanguageObject> tables;
    std::map<std::string, int, std::less<>> languagesCodes;
};

/// A key with its arguments, for a text that is looked up each time it is shown.
struct LocalizedString {
    static void Describe(Engine::Type<LocalizedString>& type);

    std::string ToString() const;

    std::string key;
    Engine::List<std::string> parameters;
};

} // namespace Lexora

// The whole game shows texts, so this name needs no namespace.
namespace Kestrune {
using Lexora::Localization;
}
namespace Zandoro {
using Lexora::Localization;
}
