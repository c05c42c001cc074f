#pragma once

#include "engine/desktop/Owned.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <functional>
#include <future>
#include <string>
#include <string_view>

namespace Engine {

/// SDL's video system with one window and its OpenGL renderer. Those two take long to make: longer than the game takes
/// to load its first scene. They can be made on another thread while it loads, or else when they are first asked for.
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
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Begins to make both on another thread, which then does `thenThere` with the renderer. The window stays hidden
    /// until the first frame is shown. Threads that are started after this may wait while it loads the OpenGL driver,
    /// so start them first.
    void OpenAhead(std::function<void(SDL_Renderer*)> thenThere = {});
    /// These make both, or wait until they are made, and throw, likewise, if there is no OpenGL. Only the thread that
    /// draws calls them.
    SDL_Window* Handle();
    SDL_Renderer* Renderer();
    /// Puts the window on screen the first time; after that, the desktop decides.
    void Show();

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

    /// Makes both on the calling thread, whose OpenGL context the renderer's is then.
    void Make(Uint32 flags);
    /// Whether the window can be asked about on the thread that draws.
    bool IsOpen() const { return !opening.valid() && window; }

    Kind kind;
    std::string title;
    Video video;
    Pixels openingSize;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    bool shown = false;
    /// The making of the window ahead, until the thread that draws has waited for it.
    std::future<void> opening;
};

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

} // namespace Engine
