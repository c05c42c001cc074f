/*
 * Turns keys into finished text. Get finds the key's row, reads it from the selected language's
 * table, or the fallback's when that is blank, and has SubstituteVariables fill in the references;
 * GetFormatList then puts in the numbered arguments. The number functions take their marks from
 * the same tables through Get. Key lookups start from Instance, so the first one may load the
 * settings and choose the language.
 */
#include "dialogue/localization/Localization.h"
#include "dialogue/localization/TextReferences.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/text/Utf8.h"
#include "framework/save/SaveManager.h"

#include <cmath>

namespace Lexora {
namespace {

using namespace Engine;
using Kestrune::SaveManager;
using Found = std::optional<std::string>;

constexpr char32_t invisibleSpace = U'\u200B';
constexpr std::u32string_view separatingChars = U" \u200B";

Found ValueOfSaveVariable(const std::string& index) {
    const Kestrune::VariableBase* variable = SaveManager::GetPersistentVariableBase(index);
    return variable ? Found(variable->Value()) : std::nullopt;
}

Found ValueOfParameter(std::string_view digits, Localization::Arguments parameters) {
    // Digits that don't parse count as 0, which is out of range because parameters are numbered
    // from 1: {$2} reads parameters[1].
    const auto number = static_cast<std::size_t>(Numbers::ParseDigits(digits).value_or(0));
    return number >= 1 && number <= parameters.size() ? Found(parameters[number - 1]) : std::nullopt;
}

std::u32string BreakWord(std::u32string word, std::size_t width) {
    if (word.size() > width) {
        // Ten characters at width 4 give 2 breaks at a distance of 3, so pieces of 3, 3 and 4. The
        // last piece takes the remainder and may exceed the width: 11 characters give 3, 3 and 5.
        const std::size_t breaks = word.size() / width;
        const std::size_t distance = word.size() / (breaks + 1);
        for (std::size_t done = 0; done < breaks; ++done) {
            // Each mark already inserted moves the next place along by one, hence distance + 1:
            // with a distance of 3, places 3 and 7.
            word.insert(distance + done * (distance + 1), 1, invisibleSpace);
        }
    }
    return word;
}

} // namespace

std::string Localization::Get(std::string_view key, Arguments parameters) {
    bool usedFallback = false;
    return Get(key, usedFallback, parameters);
}

std::string Localization::Get(std::string_view key, bool& usedFallback, Arguments parameters) {
    usedFallback = false;
    const Ref<Localization> settings = Instance();
    const int row = settings ? settings->indexLanguage.GetKey(key) : -1;
    if (row < 0) {
        return fmt::format("[{}]", key);
    }
    std::string text = settings->Table(settings->selectedLanguage).GetText(row);
    // A lone line break counts as blank.
    if (text.empty() || IndexObject::IsLineBreak(text)) {
        usedFallback = true;
        text = settings->Table(settings->fallbackLanguage).GetText(row);
        Log::Warning("Could not find key {} for current language {}. Falling back to {} with {}", key,
                     settings->selectedLanguage, settings->fallbackLanguage, text);
    }
    return SubstituteVariables(std::move(text), usedFallback, parameters);
}

std::string Localization::GetFormatList(std::string_view key, bool& usedFallback, Arguments arguments) {
    // The arguments aren't passed to Get, so they fill {0} but not {$1}. Without arguments the
    // text skips formatting.
    const std::string text = Get(key, usedFallback);
    return key.empty() || arguments.empty() ? text : Text::FormatList(text, arguments);
}

std::string Localization::SubstituteVariables(std::string text, bool fromFallback, Arguments parameters) {
    const auto textOfKey = [&](const std::string& key) -> Found {
        const Ref<Localization> settings = Instance();
        if (!settings) {
            Log::Info("No existe un archivo de configuracion de Lexora!!!!!");
            return std::nullopt;
        }
        const int row = settings->indexLanguage.GetKey(key);
        // References are read from the language the surrounding text came from, so one sentence
        // doesn't mix two languages. An empty text is not replaced by the fallback's here.
        const int language = fromFallback ? settings->fallbackLanguage : settings->selectedLanguage;
        return row < 0 ? std::nullopt : Found(settings->Table(language).GetText(row));
    };
    return ReplaceReferences(std::move(text), [&](const TextReference& reference) -> Found {
        switch (reference.kind) {
        case TextReference::Kind::Key:
            return textOfKey(reference.name);
        case TextReference::Kind::SaveVariable:
            return ValueOfSaveVariable(reference.name);
        case TextReference::Kind::GlobalVariable:
            return SaveManager::GetStringGlobalVar(reference.name);
        case TextReference::Kind::Parameter:
            break;
        }
        return ValueOfParameter(reference.name, parameters);
    });
}

Found Localization::GetCommand(std::string_view key, std::string_view parameter) {
    const Ref<Localization> settings = Instance();
    // The key's row also addresses the parameter table, since AddRow adds one entry to it per key.
    return settings ? settings->parametersFile.GetParameter(settings->indexLanguage.GetKey(key), parameter)
                    : std::nullopt;
}

bool Localization::CommandExist(std::string_view key) {
    const Ref<Localization> settings = Instance();
    return settings && settings->parametersFile.HasRow(settings->indexLanguage.GetKey(key));
}

bool Localization::KeyExist(std::string_view key) {
    const Ref<Localization> settings = Instance();
    return settings && settings->indexLanguage.KeyExist(key);
}

List<std::string> Localization::GetKeys() {
    const Ref<Localization> settings = Instance();
    return settings ? settings->indexLanguage.Keys() : List<std::string>();
}

std::string Localization::GetAllText() {
    const Ref<Localization> settings = Instance();
    return settings ? settings->Table(settings->selectedLanguage).GetAllTexts() : std::string();
}

std::string Localization::Number(float value) {
    std::string text = Numbers::ToString(value);
    const size_t point = text.find('.');
    // Get would return "[key]" for a missing mark, so KeyExist is asked first.
    if (point != std::string::npos && KeyExist(decimalMarkKey)) {
        text.replace(point, 1, Get(decimalMarkKey));
    }
    return text;
}

std::string Localization::Grouped(std::int64_t value) {
    // Grouped in the invariant form first: 3000 is "3,000", and a mark of "." makes it "3.000".
    std::string text = Numbers::Grouped(value);
    return KeyExist(groupMarkKey) ? Text::Replace(text, ",", Get(groupMarkKey)) : text;
}

std::string Localization::Fixed(double value, int places) {
    // Rounds before splitting, so a carry reaches the whole part: 1.999 with 2 places is "2.00".
    const std::string text = fmt::format("{:.{}f}", std::abs(value), std::max(places, 0));
    const size_t point = text.find('.');
    // The sign is kept apart because -0.5 has the whole part 0, which would lose it. A value that
    // rounds to zero gets none: -0.001 with 2 places is "0.00".
    const std::string sign = std::signbit(value) && text.find_first_not_of("0.") != std::string::npos ? "-" : "";
    std::string written = sign + Grouped(std::stoll(text.substr(0, point)));
    if (point != std::string::npos) {
        written += (KeyExist(decimalMarkKey) ? Get(decimalMarkKey) : ".") + text.substr(point + 1);
    }
    return written;
}

std::string Localization::BreakWithInvisibleSpaces(std::string_view text, int width) {
    // Returning for a width of 0 also keeps BreakWord from dividing by it.
    if (width <= 0 || Text::Length(text) <= width) {
        return std::string(text);
    }
    const std::u32string characters = Utf8::Decode(text);
    std::u32string broken;
    // The <= gives a text that ends in a separator one last, empty word; after the last word start
    // is size + 1, which ends the loop.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find_first_of(separatingChars, start), characters.size());
        const std::u32string word = characters.substr(start, end - start);
        // A word with a brace stays whole, since a mark inside {%Key} would become part of the
        // name.
        const bool isReference = word.find_first_of(U"{}") != std::u32string::npos;
        if (start > 0 && !isReference) {
            broken += invisibleSpace;
        }
        broken += isReference ? word : BreakWord(word, static_cast<std::size_t>(width));
        start = end + 1;
    }
    return Utf8::Encode(broken);
}

void LocalizedString::Describe(Type<LocalizedString>& type) {
    type.Field("key", &LocalizedString::key, Localization::textKey).Field("parameters", &LocalizedString::parameters);
}

std::string LocalizedString::ToString() const {
    bool usedFallback = false;
    return Localization::GetFormatList(key, usedFallback, parameters);
}

} // namespace Lexora
