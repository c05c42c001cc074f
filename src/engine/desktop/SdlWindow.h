#pragma once

#include "engine/desktop/Owned.h"
#include "engine/desktop/WindowPlacement.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    /// Where the window will open, in place of the first start's place; before it is made.
    void Place(const WindowPlacement& placement);
    /// Paints the icon that the desktop shows for the window from its markup, and gives it to the window once it is
    /// made; before it is. Throws if the markup cannot be painted. With an `artCache` folder, the icon painted at an
    /// earlier start is read from there, and a new one is kept there.
    void SetIcon(std::string_view svg, const std::filesystem::path& artCache = {});
    /// The usable area of each screen, the main one first, in the desktop's points.
    static std::vector<Rect> Screens();

    /// Begins to make both on another thread. The window stays hidden until the first frame is shown. Threads that are
    /// started after this may wait while it loads the OpenGL driver, so start them first.
    void OpenAhead();
    /// Whether that thread is still at work, so that asking for the renderer would wait for it.
    bool IsOpeningAhead() const;
    /// Done once, on the thread that draws, when it first asks for the window or the renderer while that thread is
    /// still at work, before it waits; not at all when that thread is done first.
    void SetWhileOpening(std::function<void()> task) { whileOpening = std::move(task); }
    /// These make both, or wait until they are made, and throw, likewise, if there is no OpenGL. Only the thread that
    /// draws calls them.
    SDL_Window* Handle();
    SDL_Renderer* Renderer();
    /// Puts the window on screen the first time; after that, the desktop decides.
    void Show();
    /// Fills the screen, at its own resolution, or goes back to the window that it was. A failure is logged.
    void SetFullScreen(bool on);
    /// However it came to fill the screen: also through the window manager.
    bool IsFullScreen() const;
    /// Has the window manager make the window as large as the free area of its screen allows.
    void Maximize();
    bool IsMaximized() const;
    /// Neither filling the screen nor maximised: a size or place that the player chose.
    bool IsWindowed() const;
    /// Sets a window that something made smaller than it may be back to the least size, unless the desktop insists
    /// on that size. Gives whether it did.
    bool RefuseTooSmall(Pixels points);
    /// Told of each window event: what the display says of the window before it is back where it was sent, on leaving
    /// the screen it covered, is stale.
    void Note(const SDL_WindowEvent& event);

    /// Where to open the window again so that it stands where a window event says that it now does. The events tell
    /// the corner of what the game draws, but a window manager puts that of its frame where the window is opened.
    Pixels CornerToOpenAt(Pixels reported) const;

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
    void Fill(bool on);
    /// Fills the screen where no window manager would: sets the window over it, and back where it was.
    void CoverScreen(bool on);
    /// As large as the whole screen while a window manager frames it.
    bool CoversScreenUnderFrame() const;
    /// Whether the window can be asked about on the thread that draws.
    bool IsOpen() const { return !opening.valid() && window; }

    Kind kind;
    std::string title;
    Video video;
    WindowPlacement placement;
    /// What the drawing is laid out for until the window is open.
    Pixels openingSize;
    /// Painted, with its colours not multiplied by alpha, as the display takes them; empty for none.
    Bitmap icon;
    /// A size that was refused once; when it comes again, the desktop means it.
    Pixels refusedSize{};
    /// Where the window was while it covers the screen by itself.
    std::optional<SDL_Rect> covered;
    /// Where the window was sent back to when it stopped covering the screen, until the display says it is there.
    std::optional<SDL_Rect> restoring;
    /// When the window was last asked to be maximised, until the display says it is: on the way there, a window
    /// manager may show it a moment at its own place under the frame of the larger one, which is no place to remember.
    std::optional<Uint64> maximizing;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    bool shown = false;
    /// The making of the window ahead, until the thread that draws has waited for it.
    std::future<void> opening;
    std::function<void()> whileOpening;
};

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

} // namespace Engine
