#pragma once

#include "engine/render/GraphicsDevice.h"

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace Engine {

class SdlWindow;

/// Draws through SDL's OpenGL renderer.
class SdlDevice final : public GraphicsDevice {
public:
    /// With no window given, it opens an offscreen one when it is first used.
    explicit SdlDevice(std::shared_ptr<SdlWindow> window = nullptr);

    void WarmUp() override { Renderer(); }
    /// Has the window made on another thread, which then makes the first page of the atlas, which the first frame
    /// would otherwise make: the software driver clears a new texture page by page, at about a millisecond for each
    /// megabyte, and a page is 8 MB. The first frame waits for that thread, so it does nothing else there.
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
    /// Made by the thread that opened the window, and taken by the first texture of its size. It is shared with that
    /// thread, which may outlive the device.
    std::shared_ptr<std::unique_ptr<Texture>> madeAhead = std::make_shared<std::unique_ptr<Texture>>();
    Pixels madeAheadSize{0, 0};
    /// The first frame draws only what it shows; the rest of the kinds are drawn once it is on screen.
    bool shown = false;
    bool warmedUp = false;
};

/// Lets this run take screenshots without a display. Nothing starts until the first one is taken. With an `artCache`
/// folder, painted art is kept there between runs, as the game keeps it.
void DrawOffscreen(const std::filesystem::path& artCache = {});

} // namespace Engine
