#pragma once

#include "engine/assets/Asset.h"
#include "engine/text/Typesetter.h"

namespace Engine {

/// A typeface, and how its lines are spaced. It can show any character: those it lacks come from the other fonts.
class Font final : public Asset, public Typeface {
public:
    static void Describe(Type<Font>& type);

    /// Whether the typeface has the character itself.
    bool HasCharacter(char32_t character) const { return Typesetter::Current().HasCharacter(*this, character); }

    /// In font sizes, as in `TextFrame`.
    float lineHeight = 1.25F;
    float capHeight = 0.7F;
};

} // namespace Engine
