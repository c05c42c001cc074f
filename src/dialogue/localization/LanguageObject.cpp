/*
 * Joins one language's texts and reduces them to their distinct characters.
 */
#include "dialogue/localization/LanguageObject.h"

#include <unordered_set>

#include "engine/core/Text.h"
#include "engine/text/Utf8.h"

namespace Lexora {

std::string LanguageObject::GetAllTexts() const {
    return Engine::Text::Join(Values, "");
}

std::u32string LanguageObject::GetAllCharacters() const {
    std::u32string characters = Engine::Utf8::Decode(GetAllTexts());
    std::unordered_set<char32_t> seen;
    // insert reports false for a character already seen, which erases the repeat: "abca" leaves
    // "abc".
    std::erase_if(characters, [&](char32_t character) { return !seen.insert(character).second; });
    return characters;
}

} // namespace Lexora
