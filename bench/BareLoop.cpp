/*
 * Draws moving quads of one texture straight through SDL, as a measure to hold the engine's frames
 * against. The constructor uploads the art once; each Frame then rebuilds the vertex list from the
 * frame counter, background first, then sprites, then label digits, so later quads lie over
 * earlier ones. Places are offsets from the screen's middle until AddQuad makes them window
 * coordinates.
 */
#include "BareLoop.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Files.h"
#include "engine/desktop/SvgPainting.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Bench {

using namespace Engine;

namespace {

constexpr Vec2 digitSize{14, 20};
constexpr std::string_view artFile = "Art/Interface/kit.svg";
constexpr std::string_view artGroup = "circle";

} // namespace

Bitmap BareLoop::Art() {
    const auto path = BuildPaths::Content() / artFile;
    auto text = Files::Read(path);
    if (!text) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    const auto document = std::make_shared<const SvgDocument>(path.string(), std::move(*text));
    const SvgPart* part = document->Find(artGroup);
    if (part == nullptr) {
        throw std::runtime_error(fmt::format("{} has no {}", path.string(), artGroup));
    }
    Bitmap art(glm::round(part->box.Size()));
    PaintSvg(document, *part, art);
    return art;
}

BareLoop::BareLoop(SDL_Renderer* renderer, const Bitmap& art, int sprites, int labels)
    : renderer(renderer),
      texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, art.Width(), art.Height())),
      sprites(sprites), labels(labels) {
    // The last argument is the bytes in one row. SDL copies the pixels, so the art may go once the
    // constructor returns.
    SDL_UpdateTexture(texture.get(), nullptr, art.Data().data(), art.Width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
}

void BareLoop::AddBackground() {
    background = true;
}

Vec2 BareLoop::SpritePlace(int index, std::int64_t frame) {
    const Vec2 phases = Vec2(1.3F, 2.9F) * static_cast<float>(index) + static_cast<float>(frame) / 50;
    // The sine scales half the spare room, (1280 - 128) / 2 = 576 across, so a sprite's edge
    // reaches at most 576 + 64 = 640, the window's border.
    return glm::sin(phases) * (screen - spriteSize) / 2.0F;
}

Vec2 BareLoop::LabelPlace(int index, int labels) {
    return Vec2(50, 30) * (static_cast<float>(index) - (static_cast<float>(labels) / 2.0F));
}

void BareLoop::Frame() {
    ++frame;
    vertices.clear();
    if (background) {
        AddQuad({0, 0}, screen);
    }
    for (int index = 0; index < sprites; ++index) {
        AddQuad(SpritePlace(index, frame), spriteSize);
    }
    for (int digit = 0; digit < labels * digitsPerLabel; ++digit) {
        // Digit 8 is column 2 of label 1, so it stands 28 pixels right of that label's place.
        AddQuad(LabelPlace(digit / digitsPerLabel, labels) + digitSize * Vec2(digit % digitsPerLabel, 0), digitSize);
    }
    // The engine may have left a clip and a colour behind.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, UINT8_MAX);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    SDL_RenderPresent(renderer);
}

void BareLoop::AddQuad(Vec2 middle, Vec2 size) {
    const Rect quad = Rect::Around(screen / 2.0F + middle, size);
    // Two triangles sharing a diagonal take six vertices, since the draw call gets no index list.
    // Each corner doubles as the texture coordinate.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = quad.At(corner);
        vertices.push_back({{point.x, point.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
    }
}

} // namespace Bench
