/*
 * Builds the key index, one text table per language and the parameter table from the sheets, and
 * keeps track of the selected language. OnLoaded fills the tables; the first call of Instance then
 * picks the language from the saved choice, the device or the fallback. A change goes through
 * SetSelectedLanguage, which loads the fonts, saves the choice and raises the event, in that
 * order. A key has the same row number in all tables, so rows must be added to them together.
 */
#include "dialogue/localization/Localization.h"

#include "dialogue/localization/FontMaterialPack.h"
#include "dialogue/localization/LanguageDetect.h"
#include "dialogue/localization/TextChecks.h"
#include "dialogue/localization/TextSheet.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"

namespace Lexora {
namespace {

using namespace Engine;

RunLocal<Ref<Localization>> instance;
RunLocal<Event<>> localize;

/// Earlier versions saved the language's name under another key.
void MigrateOldChoice() {
    static const std::map<std::string, std::string> codes{
        {"Spanish", "es"},
        {"French", "fr"},
        {"German", "de"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Simplified_Chinese", "zh-Hans"},
        {"Traditional_Chinese", "zh-Hant"},
        {"Thai", "th"},
        {"Vietnamese", "vi"},
        {"Malay", "ms"},
    };
    constexpr std::string_view oldKey = "currentLanguage";
    if (Preferences::HasKey(oldKey)) {
        const auto code = codes.find(Preferences::GetString(oldKey));
        // A name outside the list becomes "en".
        Preferences::SetString(Localization::preferenceKey, code == codes.end() ? "en" : code->second);
        // With the old key gone, the next start leaves the new choice alone.
        Preferences::DeleteKey(oldKey);
        Preferences::DeleteKey("SAVED_LANGUAGE");
    }
}

std::string CellOf(const Node& row, std::string_view column) {
    const Node* cell = row.Find(column);
    // In a language's column, a missing cell reads as an empty text, which Get later answers with
    // the fallback language.
    return cell ? cell->text : std::string();
}

} // namespace

void Localization::Describe(Type<Localization>& type) {
    type.Field("sheets", &Localization::sheets)
        .Field("indexLanguage", &Localization::indexLanguage)
        .Field("parametersFile", &Localization::parametersFile)
        .Field("supportedLanguages", &Localization::supportedLanguages)
        .Field("selectedLanguage", &Localization::selectedLanguage)
        .Field("fallbackLanguage", &Localization::fallbackLanguage)
        .Field("FallbackRichTextFont", &Localization::FallbackRichTextFont)
        .Field("FallbackFont", &Localization::FallbackFont)
        .Field("FallbackFontMaterial", &Localization::FallbackFontMaterial);
}

Ref<Localization> Localization::Instance() {
    if (!*instance) {
        *instance = Assets::Load<Localization>(path);
        // The instance is stored before the language is chosen, because that can raise the event,
        // and a listener calling Instance then must find it instead of loading again.
        if (*instance) {
            (*instance)->ChooseLanguage();
        } else {
            Log::Error("Could not load Localization Settings from Resources");
        }
    }
    return *instance;
}

Event<>& Localization::Localize() {
    return *localize;
}

void Localization::OnLoaded() {
    const List<LanguageDefinition>& languages = indexLanguage.Language;
    // Both indexes are used later on the language list and the tables without another check.
    if (!languages.HasIndex(fallbackLanguage) || !languages.HasIndex(selectedLanguage)) {
        throw ContentError(Origin(), "the selected and the fallback language must be in the index");
    }
    for (int language = 0; language < languages.Count(); ++language) {
        for (const std::string& code : Text::Split(languages[language].languageCode, ',')) {
            // emplace keeps the first entry, so a code listed by two languages belongs to the
            // earlier one. For "pt,pt-BR" at index 3, both codes lead to 3.
            languagesCodes.emplace(code, language);
        }
    }
    // AddRow loops over the tables, so they must exist before the first row.
    tables.resize(languages.size());
    for (const Ref<TextSheet>& sheet : sheets) {
        for (std::size_t row = 0; row < sheet->texts.keys.size(); ++row) {
            // Only a new key brings a row. Adding a repeated key's row would shift every later
            // text away from its key's number.
            if (indexLanguage.AddKey(sheet->texts.keys[row])) {
                AddRow(sheet->texts.items[row]);
            }
        }
    }
}

void Localization::AddRow(const Node& row) {
    for (int language = 0; language < tables.Count(); ++language) {
        // An empty cell is added too, to keep the row numbers in step.
        tables[language].addText(CellOf(row, indexLanguage.Language[language].FirstCode()));
    }
    ParametersObject::ParameterObject parameters;
    for (const std::string& column : parametersFile.keys) {
        parameters.push_back(CellOf(row, column));
    }
    parametersFile.AddParameters(std::move(parameters));
}

void Localization::Validate(Problems& problems) const {
    TextChecks::TestSheets(sheets, indexLanguage, parametersFile, problems);
}

void Localization::ChooseLanguage() {
    // Runs first, so that a migrated choice is already under the new key when it is read.
    MigrateOldChoice();
    std::optional<int> choice = FindSupported(Preferences::GetString(preferenceKey));
    if (!choice) {
        choice = FindSupported(LanguageDetect::GetISODetected());
    }
    // SetSelectedLanguage does nothing when the choice equals the language already set in the
    // asset, so that language's fonts are loaded here.
    LoadFonts();
    SetSelectedLanguage(choice.value_or(fallbackLanguage));
    Log::Info("Language: {}", indexLanguage.Language[selectedLanguage].languageEnName);
}

std::optional<int> Localization::FindSupported(std::string_view code) const {
    const auto found = languagesCodes.find(code);
    // A known code still counts as not found when its language isn't on offer.
    return found != languagesCodes.end() && IsLanguageSupported(found->second) ? std::optional(found->second)
                                                                               : std::nullopt;
}

void Localization::SetSelectedLanguage(int index) {
    if (!IsLanguageSupported(index)) {
        Log::Warning("{} is not a supported language.", index);
    } else if (index != selectedLanguage) {
        // The index is set first, since LoadFonts and SaveChoice both read it. Listeners are told
        // last, so they find the new fonts in place.
        selectedLanguage = index;
        LoadFonts();
        SaveChoice();
        InvokeOnLocalize();
    }
}

void Localization::LoadFonts() {
    const LanguageDefinition& language = indexLanguage.Language[selectedLanguage];
    // Keeps the path up to and including its last slash: "Fonts/Thai/Main" gives "Fonts/Thai/".
    // Without a slash, rfind returns npos, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = language.fontRichText.substr(0, language.fontRichText.rfind('/') + 1);
    CurrentRichTextFont = Assets::Load<Font>(language.fontRichText);
    CurrentFontMaterial = Assets::Load<FontMaterialPack>(folder + "MaterialPack");
    CurrentFont = Assets::Load<Font>(language.fontTTF);
}

void Localization::SaveChoice() const {
    const std::string code = indexLanguage.Language[selectedLanguage].FirstCode();
    if (Text::Contains(code, "LANGUAGE_CODE")) {
        Log::Error("LANGUAGE_CODE is missing from localization sheet (WARNING)");
        return;
    }
    Preferences::SetString(preferenceKey, code);
    Preferences::Commit();
}

void Localization::SelectLanguage(int index) {
    SetSelectedLanguage(IsLanguageSupported(index) ? index : fallbackLanguage);
}

void Localization::SelectLanguage(std::string_view code) {
    if (const auto found = languagesCodes.find(code); found != languagesCodes.end()) {
        SelectLanguage(found->second);
    }
}

int Localization::GetLanguageIndex(std::string_view code) const {
    const auto found = languagesCodes.find(code);
    return found == languagesCodes.end() ? fallbackLanguage : found->second;
}

bool Localization::IsLanguageSupported(int index) const {
    // The range check comes first, so a listed index with no language behind it is refused.
    return indexLanguage.Language.HasIndex(index) && (supportedLanguages.empty() || supportedLanguages.Contains(index));
}

List<int> Localization::SupportedLanguages() const {
    List<int> indexes;
    for (int index = 0; index < indexLanguage.Language.Count(); ++index) {
        if (IsLanguageSupported(index)) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

List<std::string> Localization::OfSupported(std::string LanguageDefinition::* field) const {
    List<std::string> values;
    for (const int index : SupportedLanguages()) {
        values.push_back(indexLanguage.Language[index].*field);
    }
    return values;
}

LanguageDirection Localization::GetLanguageDirection(int index) const {
    // Only the exact text "rtl" gives right to left; "RTL" or an empty field gives left to right.
    return indexLanguage.Language[index].languageDirection == "rtl" ? LanguageDirection::RightToLeft
                                                                    : LanguageDirection::LeftToRight;
}

void Localization::ApplyFont(Label& label, int materialId, bool ofFallback) {
    // Without settings the label keeps its font and material.
    if (const Ref<Localization> settings = Instance()) {
        const auto& pack = ofFallback ? settings->FallbackFontMaterial : settings->CurrentFontMaterial;
        label.SetFont(ofFallback ? settings->FallbackRichTextFont : settings->CurrentRichTextFont);
        label.SetMaterial(pack->GetMaterial(materialId));
    }
}

} // namespace Lexora
