#include "engine/desktop/SdlDevice.h"

#include "engine/desktop/SdlWindow.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/render/Atlas.h"
#include "engine/render/Rendering.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

SDL_Rect ToSdl(PixelArea area) {
    return {area.corner.x, area.corner.y, area.size.x, area.size.y};
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, Pixels size, SDL_TextureAccess access)
        : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y)), size(size) {
        if (!texture) {
            ThrowSdlError("Cannot make a texture");
        }
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    void Write(Pixels corner, const Bitmap& bitmap) override {
        const SDL_Rect area = ToSdl({corner, bitmap.Size()});
        if (SDL_UpdateTexture(Handle(), &area, bitmap.Data().data(), Pitch(bitmap)) != 0) {
            ThrowSdlError("Cannot fill a texture");
        }
    }

    SDL_Texture* Handle() const { return texture.get(); }
    Pixels Size() const { return size; }

private:
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    Pixels size;
};

} // namespace

SdlDevice::SdlDevice(std::shared_ptr<SdlWindow> window) : window(std::move(window)) {}

void SdlDevice::OpenAhead() {
    madeAheadSize = Pixels(Atlas::sharedPageWidth, Atlas::sharedPageRows);
    window->OpenAhead([page = madeAhead, size = madeAheadSize](SDL_Renderer* renderer) {
        *page = std::make_unique<SdlTexture>(renderer, size, SDL_TEXTUREACCESS_STATIC);
    });
}

std::unique_ptr<Texture> SdlDevice::CreateTexture(Pixels size) {
    // After the wait for the window, whose thread has made what it made ahead.
    SDL_Renderer* const renderer = Renderer();
    if (*madeAhead && size == madeAheadSize) {
        return std::move(*madeAhead);
    }
    return std::make_unique<SdlTexture>(renderer, size, SDL_TEXTUREACCESS_STATIC);
}

void SdlDevice::WarmUpDrawing(SDL_Renderer* renderer) {
    // A software driver has code of its own for textures whose sides are powers of two, as atlas pages are, and for
    // the others, as backdrops are; and each blend is another.
    for (const Pixels& size : {Pixels(2, 2), Pixels(3, 3)}) {
        const SdlTexture texture(renderer, size, SDL_TEXTUREACCESS_STATIC);
        for (const bool opaque : {true, false}) {
            SDL_SetTextureBlendMode(texture.Handle(), opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
            const std::array<SDL_Vertex, 3> corners{{
                {{0, 0}, {255, 255, 255, 255}, {0, 0}},
                {{4, 0}, {255, 255, 255, 255}, {1, 0}},
                {{0, 4}, {255, 255, 255, 255}, {0, 1}},
            }};
            SDL_RenderGeometry(renderer, texture.Handle(), corners.data(), static_cast<int>(corners.size()), nullptr,
                               0);
        }
        SDL_RenderFlush(renderer);
    }
}

void SdlDevice::Present(const FrameData& frame) {
    // In the second frame, as the first is on screen as soon as it can be.
    if (shown && !std::exchange(warmedUp, true)) {
        WarmUpDrawing(Renderer());
    }
    Draw(frame);
    window->Show();
    SDL_RenderPresent(Renderer());
    shown = true;
}

Bitmap SdlDevice::Capture(const FrameData& frame) {
    // Destroying the target points the renderer at the window again.
    const SdlTexture target(Renderer(), frame.size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(Renderer(), target.Handle()) != 0) {
        ThrowSdlError("Cannot draw into a texture");
    }
    Draw(frame);
    Bitmap bitmap(frame.size);
    if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data().data(), Pitch(bitmap)) != 0) {
        ThrowSdlError("Cannot read the picture back");
    }
    return bitmap;
}

SDL_Renderer* SdlDevice::Renderer() {
    if (!window) {
        window = std::make_shared<SdlWindow>(SdlWindow::Kind::Offscreen, "");
    }
    return window->Renderer();
}

void SdlDevice::Draw(const FrameData& frame) {
    SDL_Renderer* renderer = Renderer();
    SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b, frame.background.a);
    SDL_RenderClear(renderer);
    for (const DrawCall& call : frame.calls) {
        const SDL_Rect clip = ToSdl(call.clip);
        if (SDL_RectEmpty(&clip) == SDL_TRUE) {
            continue;
        }
        SDL_RenderSetClipRect(renderer, call.clip.size == frame.size ? nullptr : &clip);
        SDL_Texture* texture = static_cast<const SdlTexture*>(call.texture)->Handle();
        SDL_SetTextureBlendMode(texture, call.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
        if (SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(call.vertices.data()),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size())) != 0) {
            ThrowSdlError("Cannot draw");
        }
    }
}

void DrawOffscreen(const std::filesystem::path& artCache) {
    Rendering::SetBackend(std::make_unique<SdlDevice>(), svgPainting, Rendering::Preparation::OnDemand, artCache);
}

} // namespace Engine
