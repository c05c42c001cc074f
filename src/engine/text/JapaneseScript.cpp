#include "engine/text/JapaneseScript.h"

#include <string_view>

namespace Engine {
namespace {

bool IsHiragana(char32_t code) {
    return code >= U'\u3041' && code <= U'\u309f';
}

/// With the long vowel mark, which belongs to the word before it; the middle dot between words is punctuation.
bool IsKatakana(char32_t code) {
    constexpr char32_t middleDot = U'\u30fb';
    return ((code >= U'\u30a0' && code <= U'\u30ff') || (code >= U'\u31f0' && code <= U'\u31ff')) && code != middleDot;
}

/// With the mark that repeats the kanji before it.
bool IsKanji(char32_t code) {
    constexpr char32_t repeatMark = U'\u3005';
    return (code >= U'\u3400' && code <= U'\u4dbf') || (code >= U'\u4e00' && code <= U'\u9fff') || code == repeatMark;
}

/// The polite prefixes, which stay with the noun after them: "お客", "ご注文".
bool IsPrefix(char32_t code) {
    return code == U'お' || code == U'ご';
}

/// The particles that may stand alone between two words in kanji: "港の店", "店を開く".
bool IsParticle(char32_t code) {
    return std::u32string_view(U"のをはがにでともへや").find(code) != std::u32string_view::npos;
}

bool IsWordCharacter(char32_t code) {
    return IsHiragana(code) || IsKatakana(code) || IsKanji(code);
}

/// Latin letters and digits, which a kana ending may follow: "OKだよ", "100こ".
bool IsLatinOrDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

} // namespace

bool JapaneseScript::IsJapanese(char32_t code) {
    return (code >= U'\u3000' && code <= U'\u30ff') || (code >= U'\u31f0' && code <= U'\u31ff') ||
           (code >= U'\u3400' && code <= U'\u4dbf') || (code >= U'\u4e00' && code <= U'\u9fff') ||
           (code >= U'\uff00' && code <= U'\uffef');
}

bool JapaneseScript::MayBreakBetween(char32_t beforeThat, char32_t before, char32_t after) {
    if (IsHiragana(after)) {
        // Particles, endings and words in kana all lean on what comes before; only a blank or punctuation ends it.
        return !IsWordCharacter(before) && !IsLatinOrDigit(before);
    }
    if (IsKanji(after) || IsKatakana(after)) {
        if (!IsWordCharacter(before)) {
            // A number keeps the kanji that counts it: "1着", "5日".
            return !(IsKanji(after) && before >= U'0' && before <= U'9');
        }
        const bool inCompound = IsKanji(beforeThat) && IsKanji(after) && !IsParticle(before);
        return IsHiragana(before) && !IsPrefix(before) && !inCompound;
    }
    return true;
}

} // namespace Engine
