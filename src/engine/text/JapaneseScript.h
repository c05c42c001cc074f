#pragma once

namespace Engine {

/// What setting Japanese needs beyond the rules that every script shares. Its words stand without blanks between
/// them, and the shared rules let a line break between any two characters: a word then falls apart at the end of a
/// line ("待" above, "とう" below), which a reader stumbles over. A line breaks between phrases instead: before a kanji
/// or a katakana word that follows kana, as a phrase ends with its particle, or wherever the shared rules allow one
/// beside a blank, punctuation or another script. One kana between two kanji is a particle only if it is one of the
/// few that are; otherwise it is part of a compound ("持ち場"). A number keeps the kanji that counts it ("1着").
class JapaneseScript {
public:
    /// Kana, kanji and the punctuation and full-width forms that go with them.
    static bool IsJapanese(char32_t code);
    /// Whether a line may start at `after`, once the shared rules allow it there; `beforeThat` is the letter before
    /// `before`, or 0.
    static bool MayBreakBetween(char32_t beforeThat, char32_t before, char32_t after);
};

} // namespace Engine
