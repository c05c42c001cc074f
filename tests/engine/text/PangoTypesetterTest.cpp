#include "engine/desktop/PangoTypesetter.h"

#include "engine/core/RunLocal.h"
#include "engine/text/GlyphCache.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Engine {
namespace {

const Typeface title{"Cherry Bomb", 800};
const Typeface body{"Quicksand", 500};

class Pango : public testing::Test {
protected:
    Pango() { Typesetter::Install(MakePangoTypesetter()); }
    ~Pango() override { RunLocalBase::EndAll(); }

    static ShapedText Shape(std::string_view markup, const Typeface& typeface) {
        return Typesetter::Current().Shape(RichText::Parse(markup, 20).letters, typeface);
    }

    static int Ink(GlyphId glyph) {
        const GlyphImage image = Typesetter::Current().Rasterize(glyph, 40, 0);
        return std::accumulate(image.coverage.begin(), image.coverage.end(), 0);
    }
};

TEST_F(Pango, TakesWhatTheFontLacksFromAnother) {
    const ShapedText shaped = Shape("Añ寿Ж", title);
    ASSERT_EQ(shaped.glyphs.size(), 4);
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        EXPECT_NE(glyph.id.index, 0);
        EXPECT_GT(Ink(glyph.id), 0);
    }
    EXPECT_EQ(shaped.glyphs[0].id.font, shaped.glyphs[1].id.font);
    EXPECT_NE(shaped.glyphs[0].id.font, shaped.glyphs[2].id.font);
    EXPECT_TRUE(Typesetter::Current().HasCharacter(title, U'ñ'));
    EXPECT_FALSE(Typesetter::Current().HasCharacter(title, U'寿'));
    EXPECT_GT(Ink(shaped.glyphs[2].id), Ink(Shape("寿", body).glyphs[0].id));
}

TEST_F(Pango, KanaAndKanjiComeFromOneFaceWhateverTheFont) {
    for (const Typeface& typeface : {title, body}) {
        const ShapedText shaped = Shape("A寿司、さい", typeface);
        ASSERT_EQ(shaped.glyphs.size(), 6);
        for (size_t letter = 2; letter < shaped.glyphs.size(); ++letter) {
            EXPECT_EQ(shaped.glyphs[letter].id.font, shaped.glyphs[1].id.font) << typeface.family << letter;
        }
        EXPECT_NE(shaped.glyphs[0].id.font, shaped.glyphs[1].id.font) << typeface.family;
    }
}

TEST_F(Pango, GivesEachLetterItsOwnGlyph) {
    const ShapedText shaped = Shape("fi<br><sprite=coin><b>f</b>", body);
    ASSERT_EQ(shaped.glyphs.size(), 3);
    EXPECT_EQ(shaped.glyphs[2].letter, 4);
    EXPECT_GT(Ink(shaped.glyphs[2].id), Ink(shaped.glyphs[0].id));
    EXPECT_EQ(shaped.cells[2].advance + shaped.cells[3].advance, 0);
    EXPECT_TRUE(Shape("", body).cells.empty());
}

/// The places where a line may start, as a string of '|' and '.' for each letter after the first.
std::string Starts(const ShapedText& shaped) {
    std::string starts;
    for (size_t letter = 1; letter < shaped.cells.size(); ++letter) {
        starts += shaped.cells[letter].canStartLine ? '|' : '.';
    }
    return starts;
}

TEST_F(Pango, BreaksJapaneseBetweenPhrasesNotInsideAWord) {
    struct Case {
        std::string_view text;
        std::string_view starts;
    };
    const Case cases[]{
        // Before a kanji that follows kana, and after a full stop; never inside a verb or a compound.
        {"さんを待とう。", "..|..."},
        {"知れわたった順調な店", ".....|..."},
        {"今日は順調。また来る", "..|..|.|."},
        // The honorific prefix keeps its noun; a name in kana keeps its ending.
        {"つぎのお客さん", "......"},
        {"じいじから", "...."},
        // A kana between two kanji that is not a particle belongs to a compound.
        {"右の持ち場", ".|.."},
        // A number keeps its counter.
        {"もう1着かう", ".|..."},
        // Katakana after a particle starts a phrase; the long mark and small kana stay with their word.
        {"このメニュー", ".|..."},
        // Blanks, as the youngest speakers write, break as anywhere.
        {"ふくろに あな", "....|."},
    };
    for (const auto& [text, starts] : cases) {
        EXPECT_EQ(Starts(Shape(text, body)), starts) << text;
    }
    // A word in Latin letters beside them breaks as it always does.
    EXPECT_EQ(Starts(Shape("OK ですよ", body)), "..|..");
}

TEST_F(Pango, ThickensKanjiLessThanKanaForAHeavyFont) {
    // How far the title's weight moves the edge of a character of the Japanese face out, beyond the body's: less for
    // a kanji, whose strokes stand close, than for a kana.
    const auto growth = [](std::string_view character) {
        constexpr float pixels = 200;
        const auto width = [&](const Typeface& typeface) {
            return Typesetter::Current().Rasterize(Shape(character, typeface).glyphs.at(0).id, pixels, 0).width;
        };
        return width(title) - width(body);
    };
    for (const std::string_view kanji : {"順", "調", "週"}) {
        EXPECT_GT(growth(kanji), 0) << kanji;
        EXPECT_LT(growth(kanji) * 4, growth("さ") * 3) << kanji;
    }
}

TEST_F(Pango, GlyphsAreKeptAndOutlinesGrowAllRound) {
    const GlyphId seven = Shape("7", title).glyphs.at(0).id;
    const GlyphPicture& fill = GlyphCache::Find(seven, 40, 0);
    EXPECT_EQ(&GlyphCache::Find(Shape("17", title).glyphs.at(1).id, 41, 0), &fill);
    const Rect outlined = GlyphCache::Find(seven, 40, 0.1F).area;
    EXPECT_NEAR(fill.area.min.y - outlined.min.y, 0.1F, 0.02F);
    EXPECT_NEAR(outlined.max.x - fill.area.max.x, 0.1F, 0.02F);
}

} // namespace
} // namespace Engine
