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

TEST_F(Pango, BreaksJapaneseBetweenCharactersButNotBeforeAFullStop) {
    const ShapedText shaped = Shape("寿司。", body);
    EXPECT_TRUE(shaped.cells[1].canStartLine);
    EXPECT_FALSE(shaped.cells[2].canStartLine);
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
