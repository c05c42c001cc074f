#pragma once

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/TypeInfo.h"

#include <unordered_map>

namespace Lexora {

/// One language of the game.
struct LanguageDefinition {
    static void Describe(Engine::Type<LanguageDefinition>& type);

    /// The one that is saved as the player's choice, and that heads the language's texts in a sheet.
    std::string FirstCode() const { return languageCode.substr(0, languageCode.find(',')); }

    /// One or more codes, separated by commas.
    std::string languageCode;
    std::string languageEnName;
    /// Its name in itself.
    std::string languageOrig;
    std::string languageDirection = "ltr";
    /// Resource paths. The materials are the "MaterialPack" in the folder of the rich-text font.
    std::string fontTTF;
    std::string fontRichText;
};

/// The languages, and all text keys; a key's position is its row in every table.
class IndexObject {
public:
    static void Describe(Engine::Type<IndexObject>& type);
    static bool IsLineBreak(std::string_view text) { return text == "\r" || text == "\n"; }

    /// False, and logged, for a key that it holds already.
    bool AddKey(const std::string& key);
    bool KeyExist(std::string_view key) const { return rows.contains(key); }
    /// The key's row, or -1.
    int GetKey(std::string_view key) const;
    const Engine::List<std::string>& Keys() const { return keys; }

    Engine::List<LanguageDefinition> Language;

private:
    Engine::List<std::string> keys;
    std::unordered_map<std::string, int, Engine::Text::Hash, std::equal_to<>> rows;
};

} // namespace Lexora
