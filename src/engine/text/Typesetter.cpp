/*
 * Holds the run's current typesetter, which is a BlankTypesetter until Install replaces it, so
 * Current works from the start.
 */
#include "engine/text/Typesetter.h"

#include "engine/core/RunLocal.h"

namespace Engine {
namespace {

class BlankTypesetter final : public Typesetter {
public:
    ShapedText Shape(std::span<const Letter> letters, const Typeface& /*typeface*/) override {
        constexpr float letterWidth = 0.5F;
        ShapedText shaped;
        bool afterBlank = false;
        for (const Letter& letter : letters) {
            const bool hasWidth = letter.code != U'\n' && !letter.picture;
            const bool blank = letter.code == U' ';
            // Only the first letter after a run of blanks may start a line, so further blanks stay
            // on the line before.
            shaped.cells.push_back({hasWidth ? letterWidth : 0, afterBlank && !blank});
            afterBlank = blank;
        }
        return shaped;
    }

    GlyphImage Rasterize(GlyphId /*glyph*/, float /*pixels*/, float /*outline*/) override { return {}; }
    bool HasCharacter(const Typeface& /*typeface*/, char32_t /*character*/) override { return true; }
};

struct Installed {
    std::unique_ptr<Typesetter> typesetter = std::make_unique<BlankTypesetter>();
};

RunLocal<Installed> installed;

} // namespace

// Destroys the typesetter before it, so references from an earlier Current call end here. Current
// dereferences without a check, so null must not be passed.
void Typesetter::Install(std::unique_ptr<Typesetter> typesetter) {
    installed->typesetter = std::move(typesetter);
}

Typesetter& Typesetter::Current() {
    return *installed->typesetter;
}

} // namespace Engine
