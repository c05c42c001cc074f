#include "engine/desktop/PangoTypesetter.h"

#include "engine/core/Log.h"
#include "engine/desktop/Owned.h"
#include "engine/text/JapaneseScript.h"
#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <future>
#include <map>
#include <mutex>

namespace Engine {
namespace {

constexpr const char* fontConfiguration = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/opentype/cherrybomb</dir>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/motoya-l-maruberi</dir>
  <dir>/usr/share/fonts/truetype/wqy</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">zandoro/fonts</cachedir>
  <!-- This weight calls itself a family of its own. -->
  <match target="pattern">
    <test name="family"><string>Quicksand</string></test>
    <test name="weight"><const>medium</const></test>
    <edit name="family" mode="prepend" binding="strong"><string>Quicksand Medium</string></edit>
  </match>
  <!-- Kana and kanji, whatever the font that a text asks for: a rounded face that has both, so that a Japanese line
       reads as one hand. -->
  <alias binding="strong">
    <family>Kana and Kanji</family>
    <prefer><family>MotoyaLMaru</family></prefer>
  </alias>
  <match target="pattern">
    <edit name="family" mode="append_last" binding="strong">
      <string>Quicksand</string>
      <string>WenQuanYi Micro Hei</string>
    </edit>
  </match>
</fontconfig>)";

/// The family that the configuration above gives Japanese script. Its characters fill the whole em, so they are set a
/// little smaller to stand as tall as the capitals of the text around them.
constexpr const char* japaneseFamily = "Kana and Kanji";
constexpr double japaneseScale = 0.88;

/// Everything is shaped at this size, unhinted, and scaled afterwards.
constexpr int shapingPixels = 64;
constexpr float unitsPerFontSize = shapingPixels * PANGO_SCALE;
/// How far the edge of a stand-in glyph moves out, in font sizes, for each step of weight that its font is too light.
constexpr float thickeningPerWeight = 0.0001F;
/// A glyph whose gaps are narrower than this on average, in font sizes, takes only their share of that: a kanji's
/// strokes stand so close that a heading's full weight fills the gaps between them, and it reads as a blot. A kana or a
/// kanji of few strokes takes all of it and stands as heavy as the letters beside it, and each keeps a heading heavier
/// than the body.
constexpr float gapForFullThickening = 0.13F;
/// The size at which that width is measured: large enough that the soft edge does not count.
constexpr float gapPixels = 128;

template <class T>
using Counted = Owned<T, g_object_unref>;
using Description = Owned<PangoFontDescription, pango_font_description_free>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;

/// Replaces the process's configuration: Pango would otherwise read every font of the system first.
void UseOwnFonts() {
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    const auto* text = reinterpret_cast<const FcChar8*>(fontConfiguration);
    if (FcConfigParseAndLoadFromMemory(config.get(), text, FcTrue) == FcFalse ||
        FcConfigSetCurrent(config.get()) == FcFalse) {
        Log::Error("The game's fonts could not be set up; using those of the system");
    }
}

Description Describe(const Typeface& typeface) {
    Description description(pango_font_description_new());
    pango_font_description_set_family(description.get(), typeface.family.c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(typeface.weight));
    pango_font_description_set_absolute_size(description.get(), unitsPerFontSize);
    return description;
}

Counted<PangoContext> OpenContext() {
    static std::once_flag configured;
    std::call_once(configured, UseOwnFonts);

    const Counted<PangoFontMap> fontMap(pango_cairo_font_map_new());
    Counted<PangoContext> context(pango_font_map_create_context(fontMap.get()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    // The first font costs far more than the later ones.
    const Counted<PangoFont> first(pango_context_load_font(context.get(), Describe({}).get()));
    return context;
}

bool HasGlyph(char32_t code) {
    return code >= U' ' && code != Letter::pictureCode;
}

/// The letters as Pango takes them.
struct EncodedText {
    explicit EncodedText(std::span<const Letter> letters) {
        for (size_t index = 0; index < letters.size(); ++index) {
            const char32_t code = letters[index].code == 0 ? U' ' : letters[index].code;
            const auto start = static_cast<guint>(bytes.size());
            bytes += Utf8::Encode({&code, 1});
            letterOfByte.resize(bytes.size(), index);
            if (letters[index].bold) {
                Mark(pango_attr_weight_new(PANGO_WEIGHT_BOLD), start);
            }
            // The title font has kana of its own but no kanji, and the fallback face that has kanji is thin and
            // square beside them: a line would read as two fonts.
            if (JapaneseScript::IsJapanese(code)) {
                Mark(pango_attr_family_new(japaneseFamily), start);
                Mark(pango_attr_scale_new(japaneseScale), start);
            }
        }
        // Typewriters, carets and effects need a glyph for each letter.
        pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0,clig=0"));
    }

    int Length() const { return static_cast<int>(bytes.size()); }

    /// From that byte to the end so far; it joins an equal attribute that ends there.
    void Mark(PangoAttribute* attribute, guint start) {
        attribute->start_index = start;
        attribute->end_index = static_cast<guint>(bytes.size());
        pango_attr_list_change(attributes.get(), attribute);
    }

    std::string bytes;
    std::vector<size_t> letterOfByte;
    Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
};

std::vector<ShapedText::Cell> FindLineBreaks(const EncodedText& text, std::span<const Letter> letters) {
    std::vector<PangoLogAttr> boundaries(letters.size() + 1);
    pango_get_log_attrs(text.bytes.c_str(), text.Length(), -1, nullptr, boundaries.data(),
                        static_cast<int>(boundaries.size()));
    std::vector<ShapedText::Cell> cells(letters.size());
    for (size_t letter = 0; letter < letters.size(); ++letter) {
        cells[letter].canStartLine =
            boundaries[letter].is_line_break != 0 &&
            (letter == 0 || JapaneseScript::MayBreakBetween(letter > 1 ? letters[letter - 2].code : 0,
                                                            letters[letter - 1].code, letters[letter].code));
    }
    return cells;
}

void TraceGlyph(cairo_t* painter, PangoFont* font, std::uint32_t index, float pixels) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    cairo_save(painter);
    cairo_scale(painter, pixels / shapingPixels, pixels / shapingPixels);
    cairo_set_scaled_font(painter, scaled);
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_glyph_path(painter, &glyph, 1);
    cairo_restore(painter);
}

std::vector<std::uint8_t> CopyRows(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> pixels;
    const std::uint8_t* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        pixels.insert(pixels.end(), row, row + cairo_image_surface_get_width(surface));
        row += cairo_image_surface_get_stride(surface);
    }
    return pixels;
}

/// A glyph's coverage, its edge moved out by `growth` pixels; nothing for one without ink.
GlyphImage Paint(PangoFont* font, std::uint32_t index, float pixels, float growth) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, index, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) {
        return {};
    }
    // In cairo y runs down. The extra pixel keeps the soft edge whole.
    const float scale = pixels / unitsPerFontSize;
    const Vec2 topLeft = glm::floor(Vec2(ink.x, ink.y) * scale - (growth + 1));
    const Vec2 bottomRight = glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height) * scale + (growth + 1));
    const glm::ivec2 size(bottomRight - topLeft);

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
    const Cairo painter(cairo_create(surface.get()));
    cairo_translate(painter.get(), -topLeft.x, -topLeft.y);
    TraceGlyph(painter.get(), font, index, pixels);
    cairo_fill_preserve(painter.get());
    cairo_set_line_join(painter.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(painter.get(), 2 * growth);
    cairo_stroke(painter.get());
    return {size.x, size.y, {topLeft.x, -bottomRight.y}, CopyRows(surface.get())};
}

/// The mean width of the background in a glyph's ink box, in font sizes: twice its area over the length of the edge
/// between it and the ink.
float MeanGap(PangoFont* font, std::uint32_t index) {
    const GlyphImage image = Paint(font, index, gapPixels, 0);
    const auto at = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
        return inside ? static_cast<float>(image.coverage[static_cast<size_t>(y * image.width + x)]) / 255 : 0.F;
    };
    float ink = 0;
    float edge = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ink += at(x, y);
            edge += std::abs(at(x + 1, y) - at(x, y)) + std::abs(at(x, y + 1) - at(x, y));
        }
    }
    if (edge <= 0) {
        return 0;
    }
    // Paint leaves a pixel all round, and its box is whole pixels.
    const auto box = static_cast<float>(std::max(0, image.width - 2) * std::max(0, image.height - 2));
    return 2 * std::max(0.F, box - ink) / edge / gapPixels;
}

class PangoTypesetter final : public Typesetter {
public:
    ShapedText Shape(std::span<const Letter> letters, const Typeface& typeface) override {
        const EncodedText text(letters);
        ShapedText shaped{.cells = FindLineBreaks(text, letters)};
        pango_context_set_font_description(Context(), Describe(typeface).get());
        const Owned<GList, g_list_free> items(
            pango_itemize(Context(), text.bytes.c_str(), 0, text.Length(), text.attributes.get(), nullptr));
        for (const GList* link = items.get(); link != nullptr; link = link->next) {
            const Owned<PangoItem, pango_item_free> item(static_cast<PangoItem*>(link->data));
            if (item->analysis.font != nullptr) {
                ShapeRun(*item, text, letters, FontNumber(item->analysis.font, typeface), shaped);
            }
        }
        return shaped;
    }

    GlyphImage Rasterize(GlyphId glyph, float pixels, float outline) override {
        UsedFont& font = fonts.at(glyph.font);
        float thickening = 0;
        if (font.thickening > 0) {
            const auto [gap, isNew] = font.meanGaps.try_emplace(glyph.index, 0.F);
            if (isNew) {
                gap->second = MeanGap(font.font.get(), glyph.index);
            }
            thickening = font.thickening * std::min(1.F, gap->second / gapForFullThickening);
        }
        return Paint(font.font.get(), glyph.index, pixels, outline + thickening * pixels);
    }

    bool HasCharacter(const Typeface& typeface, char32_t character) override {
        const Counted<PangoFont> font(pango_context_load_font(Context(), Describe(typeface).get()));
        return font && pango_font_has_char(font.get(), character) != FALSE;
    }

private:
    struct UsedFont {
        Counted<PangoFont> font;
        /// In font sizes.
        float thickening = 0;
        /// By glyph index, for those that it thickens.
        std::map<std::uint32_t, float> meanGaps;
    };

    PangoContext* Context() {
        if (!context) {
            context = opening.get();
        }
        return context.get();
    }

    std::uint32_t FontNumber(PangoFont* font, const Typeface& wanted) {
        const auto [entry, isNew] = fontNumbers.try_emplace({font, wanted.family, wanted.weight}, fonts.size());
        if (isNew) {
            const Description found(pango_font_describe(font));
            const bool standsIn = wanted.family != pango_font_description_get_family(found.get());
            const int missingWeight = std::max(0, wanted.weight - pango_font_description_get_weight(found.get()));
            fonts.push_back({Counted<PangoFont>(g_object_ref(font)),
                             standsIn ? static_cast<float>(missingWeight) * thickeningPerWeight : 0,
                             {}});
        }
        return entry->second;
    }

    void ShapeRun(const PangoItem& run, const EncodedText& text, std::span<const Letter> letters, std::uint32_t font,
                  ShapedText& shaped) {
        const Owned<PangoGlyphString, pango_glyph_string_free> glyphs(pango_glyph_string_new());
        pango_shape_with_flags(text.bytes.c_str() + run.offset, run.length, text.bytes.c_str(), text.Length(),
                               &run.analysis, glyphs.get(), PANGO_SHAPE_NONE);
        for (int index = 0; index < glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& info = glyphs->glyphs[index];
            const size_t letter =
                text.letterOfByte[static_cast<size_t>(run.offset) + static_cast<size_t>(glyphs->log_clusters[index])];
            if (!HasGlyph(letters[letter].code)) {
                continue;
            }
            float& advance = shaped.cells[letter].advance;
            if (info.glyph != PANGO_GLYPH_EMPTY) {
                // Glyph 0 is a font's own mark for a character that it lacks.
                const bool unknown = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
                const Vec2 shift = Vec2(info.geometry.x_offset, -info.geometry.y_offset) / unitsPerFontSize;
                shaped.glyphs.push_back({{font, unknown ? 0 : info.glyph}, letter, Vec2(advance, 0) + shift});
            }
            advance += static_cast<float>(info.geometry.width) / unitsPerFontSize;
        }
    }

    std::future<Counted<PangoContext>> opening = std::async(std::launch::async, OpenContext);
    Counted<PangoContext> context;
    std::vector<UsedFont> fonts;
    std::map<std::tuple<PangoFont*, std::string, int>, std::uint32_t> fontNumbers;
};

} // namespace

std::unique_ptr<Typesetter> MakePangoTypesetter() {
    return std::make_unique<PangoTypesetter>();
}

} // namespace Engine
