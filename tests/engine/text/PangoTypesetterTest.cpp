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

/// The mean width of a glyph's strokes in font sizes: twice its ink over the length of its edge.
float StrokeWidth(const GlyphImage& image, float pixels) {
    const auto at = [&](int x, int y) -> float {
        const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
        return inside ? static_cast<float>(image.coverage[static_cast<size_t>(y * image.width + x)]) / 255 : 0;
    };
    float ink = 0;
    float edge = 0;
    for (int y = -1; y < image.height; ++y) {
        for (int x = -1; x < image.width; ++x) {
            ink += at(x, y);
            edge += std::abs(at(x + 1, y) - at(x, y)) + std::abs(at(x, y + 1) - at(x, y));
        }
    }
    return 2 * ink / edge / pixels;
}

/// The pockets of background that ink closes all round, at half coverage: the gaps between a kanji's strokes.
int EnclosedGaps(const GlyphImage& image) {
    const int width = image.width + 2;
    const int height = image.height + 2;
    const auto open = [&](int x, int y) {
        const bool inside = x > 0 && y > 0 && x <= image.width && y <= image.height;
        return !inside || image.coverage[static_cast<size_t>((y - 1) * image.width + x - 1)] < 128;
    };
    std::vector<bool> seen(static_cast<size_t>(width * height));
    int regions = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[static_cast<size_t>(start)] || !open(start % width, start / width)) {
            continue;
        }
        ++regions;
        std::vector<int> todo{start};
        seen[static_cast<size_t>(start)] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % width;
            const int y = at / width;
            for (const auto [nextX, nextY] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                const int next = nextY * width + nextX;
                if (nextX >= 0 && nextY >= 0 && nextX < width && nextY < height && !seen[static_cast<size_t>(next)] &&
                    open(nextX, nextY)) {
                    seen[static_cast<size_t>(next)] = true;
                    todo.push_back(next);
                }
            }
        }
    }
    // The first region is the outside.
    return regions - 1;
}

TEST_F(Pango, JapaneseHeadingsStandHeavierThanTheBodyAndKeepTheirGapsOpen) {
    const Typeface dialogue{"Quicksand", 700};
    const Typeface ownWeight{"MotoyaLMaru", 400};
    const auto image = [](std::string_view character, const Typeface& typeface, float pixels) {
        return Typesetter::Current().Rasterize(Shape(character, typeface).glyphs.at(0).id, pixels, 0);
    };
    // At a button's size and at a popup's heading.
    for (const float pixels : {20.F, 40.F}) {
        const auto stroke = [&](std::string_view character, const Typeface& typeface) {
            return StrokeWidth(image(character, typeface, pixels), pixels);
        };
        for (const std::string_view character : {"さ", "定", "設", "曜", "職"}) {
            EXPECT_GT(stroke(character, title), stroke(character, dialogue) * 1.1F) << character << pixels;
        }
        // A kana, or a kanji of few strokes, is as heavy as the heading's own letters.
        for (const std::string_view character : {"さ", "定"}) {
            EXPECT_GT(stroke(character, title), stroke("n", title) * 0.9F) << character << pixels;
        }
    }
    // Kanji of many strokes keep the gaps between them at a button's size, as many as the face has at its own weight.
    int gaps = 0;
    int ownGaps = 0;
    for (const std::string_view kanji : {"曜", "職", "議", "購", "籠", "鍋", "題", "替"}) {
        gaps += EnclosedGaps(image(kanji, title, 20));
        ownGaps += EnclosedGaps(image(kanji, ownWeight, 20));
    }
    EXPECT_GE(gaps, ownGaps);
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
