#pragma once

#include "engine/desktop/Owned.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace Engine {

/// SDL's video system with one window and its OpenGL renderer.
class SdlWindow {
public:
    enum class Kind {
        /// On the player's desktop.
        Visible,
        /// Nowhere; it needs no display.
        Offscreen,
    };

    /// Throws, with a message for the player, if there is no display or no OpenGL.
    SdlWindow(Kind kind, const std::string& title);

    SDL_Window* Handle() const { return window.get(); }
    SDL_Renderer* Renderer() const { return renderer.get(); }
    /// On a HiDPI screen this is more than the size that window events speak of.
    Pixels PixelSize() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

} // namespace Engine
