/*
 * Carries out a frame's draw calls as SDL geometry on a window's renderer. Drawing and texture
 * making get that renderer through one method, which makes an offscreen window if none was given
 * and waits for one that is still opening on another thread. Presenting and capturing share the
 * same drawing, into the window's back buffer or into a texture that is read back as a bitmap.
 */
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

// Draw hands its vertices to SDL by a cast, without converting them, so both types must agree in
// size and in where their fields stand.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

SDL_Rect ToSdl(PixelArea area) {
    return {area.corner.x, area.corner.y, area.size.x, area.size.y};
}

/// A page of the atlas, and a backdrop, which is no larger on most screens.
constexpr std::size_t firstTextureBytes =
    std::size_t{2} * Atlas::sharedPageWidth * Atlas::sharedPageRows * sizeof(Pixel);

// For colours already multiplied by their alpha, which the usual blend would multiply again.
// Half-transparent white is held as 128, 128, 128, 128: over black it gives 128 here, but would
// give about 64 there.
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

// Only for a device that was given a window: the offscreen one is made in Renderer, not here.
void SdlDevice::OpenAhead() {
    window->OpenAhead();
}

std::unique_ptr<Texture> SdlDevice::CreateTexture(Pixels size) {
    // Comes before the test below, as this call is what may set firstTextures up.
    SDL_Renderer* const renderer = Renderer();
    std::unique_ptr<Texture> texture;
    const auto make = [&] { texture = std::make_unique<SdlTexture>(renderer, size, SDL_TEXTUREACCESS_STATIC); };
    if (firstTextures) {
        firstTextures->Use(make);
    } else {
        make();
    }
    return texture;
}

void SdlDevice::WarmUpDrawing(SDL_Renderer* renderer) {
    // A software driver has code of its own for textures whose sides are powers of two, as atlas pages are, and for
    // the others, as backdrops are; and each blend is another.
    for (const Pixels& size : {Pixels(2, 2), Pixels(3, 3)}) {
        // Never filled, as only the kind of drawing counts here, not what it shows. Two sizes with
        // two blends make four triangles.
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
        // SDL may hold draws back in a batch; this sends them to the driver while the texture
        // still exists.
        SDL_RenderFlush(renderer);
    }
}

void SdlDevice::Present(const FrameData& frame) {
    // In the second frame, as the first is on screen as soon as it can be.
    if (shown && !std::exchange(warmedUp, true)) {
        // Has to come before Draw, whose clear wipes these triangles from the back buffer.
        WarmUpDrawing(Renderer());
    }
    Draw(frame);
    // After Draw, so that a window made hidden does not appear before its first picture is ready.
    window->Show();
    SDL_RenderPresent(Renderer());
    shown = true;
    // With shown set, Renderer does not set this up again, so it serves the first frame alone.
    firstTextures.reset();
}

Bitmap SdlDevice::Capture(const FrameData& frame) {
    // Destroying the target points the renderer at the window again.
    const SdlTexture target(Renderer(), frame.size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(Renderer(), target.Handle()) != 0) {
        ThrowSdlError("Cannot draw into a texture");
    }
    Draw(frame);
    Bitmap bitmap(frame.size);
    // Reads from the current target, so it must run while the texture is still set as that.
    if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data().data(), Pitch(bitmap)) != 0) {
        ThrowSdlError("Cannot read the picture back");
    }
    return bitmap;
}

SDL_Renderer* SdlDevice::Renderer() {
    if (!window) {
        window = std::make_shared<SdlWindow>(SdlWindow::Kind::Offscreen, "");
    }
    if (!shown && !firstTextures && window->IsOpeningAhead()) {
        // Has to precede the call below, which blocks until the window is open. If the window is
        // ready already, there is no wait to fill, and CreateTexture makes its textures without
        // this.
        firstTextures.emplace(firstTextureBytes);
    }
    return window->Renderer();
}

void SdlDevice::Draw(const FrameData& frame) {
    SDL_Renderer* renderer = Renderer();
    SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b, frame.background.a);
    // The clear ignores the clip rectangle, so one left over from an earlier frame does no harm.
    SDL_RenderClear(renderer);
    for (const DrawCall& call : frame.calls) {
        const SDL_Rect clip = ToSdl(call.clip);
        if (SDL_RectEmpty(&clip) == SDL_TRUE) {
            continue;
        }
        // Set anew for each call drawn, as SDL keeps the last one; null turns clipping off. In a
        // frame of 800 x 600, a clip of 800 x 300 is passed on, and one of 800 x 600 becomes null.
        SDL_RenderSetClipRect(renderer, call.clip.size == frame.size ? nullptr : &clip);
        // The cast is unchecked: a frame may hold only textures that came from CreateTexture here.
        SDL_Texture* texture = static_cast<const SdlTexture*>(call.texture)->Handle();
        // The blend is kept with the texture, and one texture may serve both opaque and blended
        // calls.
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
