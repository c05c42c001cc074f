#pragma once

#include "engine/core/Memory.h"
#include "engine/render/GraphicsDevice.h"

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Renderer;

namespace Engine {

class SdlWindow;

/// Draws through SDL's OpenGL renderer.
class SdlDevice final : public GraphicsDevice {
public:
    /// With no window given, it opens an offscreen one when it is first used.
    explicit SdlDevice(std::shared_ptr<SdlWindow> window = nullptr);

    void WarmUp() override { Renderer(); }
    /// Has the window made on another thread, while the run loads what its first frame shows. The first frame waits
    /// for that thread, so it does nothing else there.
    void OpenAhead();
    std::unique_ptr<Texture> CreateTexture(Pixels size) override;
    void Present(const FrameData& frame) override;
    Bitmap Capture(const FrameData& frame) override;

private:
    SDL_Renderer* Renderer();
    /// Draws a little of every kind that frames draw, into the back buffer, which the next frame clears: the driver
    /// compiles its code for each kind when it is first drawn, and a later frame need not wait for that.
    static void WarmUpDrawing(SDL_Renderer* renderer);
    void Draw(const FrameData& frame);

    std::shared_ptr<SdlWindow> window;
    /// What the first frame's textures are made of, made resident while the first frame waits for the window: the
    /// driver clears a new texture as it makes it, and the system would otherwise give it its pages a fault at a time,
    /// at about a millisecond for each megabyte of an atlas page's 8 and a backdrop's 7, on the first frame's way.
    std::optional<ResidentHeap> firstTextures;
    /// The first frame draws only what it shows; the rest of the kinds are drawn once it is on screen.
    bool shown = false;
    bool warmedUp = false;
};

/// Lets this run take screenshots without a display. Nothing starts until the first one is taken. With an `artCache`
/// folder, painted art is kept there between runs, as the game keeps it.
void DrawOffscreen(const std::filesystem::path& artCache = {});

} // namespace Engine
