#include "engine/desktop/SdlWindow.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr Vec2 designSize{designWidth, designHeight};
constexpr Pixels smallestWindow{640, 360};
/// The window opens at the design size, or at this share of a desktop on which that would look lost.
constexpr float shareOfDesktop = 2.0F / 3;

Pixels OpeningSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayBounds(0, &desktop) != 0) {
        return designSize;
    }
    const Vec2 room = Vec2(desktop.w, desktop.h) / designSize;
    const float fit = std::min(room.x, room.y);
    return glm::round(designSize * std::max(fit * shareOfDesktop, std::min(fit, 1.0F)));
}

/// With no display SDL falls back on drivers that show nothing.
bool ShowsAnything(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

} // namespace

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlWindow::Video::Video(Kind kind) {
    const bool visible = kind == Kind::Visible;
    // SDL turns SIGINT and SIGTERM into a quit event, which only a visible window's loop would read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    if (visible) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (visible && (!started || !ShowsAnything(SDL_GetCurrentVideoDriver()))) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session "
                                 "(DISPLAY or WAYLAND_DISPLAY must name a running one).");
    }
    if (!started) {
        ThrowSdlError("Cannot start drawing off screen");
    }
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(Kind kind, std::string title)
    : kind(kind), title(std::move(title)), video(kind),
      openingSize(kind == Kind::Visible ? OpeningSize() : smallestWindow) {}

void SdlWindow::OpenAhead(std::function<void(SDL_Renderer*)> thenThere) {
    if (opening.valid() || renderer) {
        return;
    }
    opening = std::async(std::launch::async, [this, thenThere = std::move(thenThere)] {
        Make(SDL_WINDOW_HIDDEN);
        if (thenThere) {
            thenThere(renderer.get());
        }
        // So that the thread that draws can take the context over.
        SDL_GL_MakeCurrent(window.get(), nullptr);
    });
}

SdlWindow::~SdlWindow() {
    if (opening.valid()) {
        opening.wait();
    }
}

SDL_Window* SdlWindow::Handle() {
    Renderer();
    return window.get();
}

SDL_Renderer* SdlWindow::Renderer() {
    if (opening.valid()) {
        opening.get();
    } else if (!renderer) {
        Make(0);
    }
    return renderer.get();
}

void SdlWindow::Show() {
    if (!std::exchange(shown, true)) {
        SDL_ShowWindow(Handle());
    }
}

void SdlWindow::Make(Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, openingSize.x,
                                  openingSize.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags));
    if (!window) {
        ThrowSdlError("Cannot open a window with OpenGL");
    }
    SDL_SetWindowMinimumSize(window.get(), smallestWindow.x, smallestWindow.y);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        ThrowSdlError("Cannot draw with OpenGL");
    }
    // Where there is no vsync, the frame loop's own pace has to do.
    SDL_RenderSetVSync(renderer.get(), kind == Kind::Visible ? 1 : 0);
}

Pixels SdlWindow::Size() const {
    Pixels size = openingSize;
    if (IsOpen()) {
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
    }
    return size;
}

Pixels SdlWindow::PixelSize() const {
    Pixels size = openingSize;
    if (IsOpen()) {
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    }
    return size;
}

} // namespace Engine
