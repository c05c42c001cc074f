/*
 * Turns a glyph, a screen size and an outline into a white picture, painted at the first request
 * and reused afterwards. Find rounds the request into a Key, so that nearly equal ones meet in one
 * map entry, and calls Paint only on a miss. Nothing here removes an entry.
 */
#include "engine/text/GlyphCache.h"

#include "engine/core/RunLocal.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace Engine::GlyphCache {
namespace {

/// No step is more than 1.5 times the one before, so no glyph is drawn from more than twice its pixels, beyond which
/// filtering would skip some.
constexpr std::array<int, 10> storedSizes = {16, 24, 32, 44, 60, 80, 112, 160, 224, 320};
constexpr float leastOversampling = 1.35F;
constexpr float outlineStepsPerFontSize = 200;

struct Key {
    GlyphId glyph;
    int size = 0;
    int outlineSteps = 0;

    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        // Hashing the raw bytes needs a key without padding, or equal keys could hash differently.
        static_assert(std::has_unique_object_representations_v<Key>);
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&key), sizeof key});
    }
};

RunLocal<std::unordered_map<Key, GlyphPicture, KeyHash>> glyphs;

// Leaving the last size out of the search makes 320 the answer for anything larger: 24 pixels ask
// for 32.4 and get 44, while 300 get 320.
int StoredSizeFor(float pixels) {
    return *std::lower_bound(storedSizes.begin(), storedSizes.end() - 1, pixels * leastOversampling);
}

GlyphPicture Paint(const Key& key) {
    const auto size = static_cast<float>(key.size);
    const float outline = static_cast<float>(key.outlineSteps) / outlineStepsPerFontSize * size;
    const GlyphImage image = Typesetter::Current().Rasterize(key.glyph, size, outline);
    Bitmap bitmap({image.width, image.height});
    std::ranges::transform(image.coverage, bitmap.Data().begin(),
                           [](std::uint8_t cover) { return Pixel{cover, cover, cover, cover}; });
    return {Picture(std::move(bitmap)), {image.corner / size, (image.corner + Vec2(image.width, image.height)) / size}};
}

} // namespace

const GlyphPicture& Find(GlyphId glyph, float pixels, float outline) {
    const Key key{glyph, StoredSizeFor(pixels), static_cast<int>(std::lround(outline * outlineStepsPerFontSize))};
    const auto found = glyphs->find(key);
    // An unordered_map keeps its elements in place when it grows, so the reference outlives later
    // insertions.
    return found != glyphs->end() ? found->second : glyphs->emplace(key, Paint(key)).first->second;
}

} // namespace Engine::GlyphCache
