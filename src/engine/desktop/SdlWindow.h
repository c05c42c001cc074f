#pragma once

#include "engine/desktop/Owned.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace Engine {

/// SDL's video system with one window and its OpenGL renderer. Those two take long to make, so they wait until they are
/// first asked for, when the first frame's art is already being painted on other threads.
class SdlWindow {
public:
    enum class Kind {
        /// On the player's desktop.
        Visible,
        /// Nowhere; it needs no display.
        Offscreen,
    };

    /// Throws, with a message for the player, if there is no display.
    SdlWindow(Kind kind, std::string title);

    /// These throw, likewise, if there is no OpenGL.
    SDL_Window* Handle();
    SDL_Renderer* Renderer();

    /// The size that window events speak of.
    Pixels Size() const;
    /// On a HiDPI screen this is more, once the window is open.
    Pixels PixelSize() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Kind kind;
    std::string title;
    Video video;
    Pixels openingSize;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

} // namespace Engine
