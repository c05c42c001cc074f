#include "engine/desktop/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/desktop/XDisplay.h"
#include "engine/render/ArtCache.h"
#include "engine/render/SvgDocument.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

Rect RectOf(const SDL_Rect& rect) {
    return {Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)};
}

/// In points: that of the screen under its middle when it fills one, else its own.
Pixels OpeningSize(const WindowPlacement& placement) {
    if (placement.fullScreen) {
        const Pixels corner = placement.position.value_or(Pixels{});
        const SDL_Rect area{corner.x, corner.y, placement.size.x, placement.size.y};
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetRectDisplayIndex(&area), 0), &screen) == 0) {
            return {screen.w, screen.h};
        }
    }
    return placement.size;
}

/// The size of the icon that the window gives the desktop, which scales it down for its bars and lists.
constexpr Pixels iconSize{128, 128};

/// The icon at its size, with its colours still multiplied by alpha. A start that finds it in the cache paints no
/// SVG at all when it finds the rest of its art there too.
Bitmap PaintedIcon(std::string_view svg, const std::filesystem::path& artCache) {
    RasterJob job;
    job.document = std::make_shared<const SvgDocument>("the window's icon", std::string(svg));
    job.part = job.document->Whole();
    job.density = static_cast<float>(iconSize.x) / job.part.box.Size().x;
    const std::unique_ptr<ArtCache> cache = ArtCache::Open(artCache, SvgPainterVersion());
    const std::string key = cache ? cache->KeyOf(job, iconSize) : std::string();
    if (const std::optional<Raster> kept = cache ? cache->Find(key) : std::nullopt;
        kept && kept->picture.Packed().Size() == iconSize) {
        return kept->picture.Packed().Unpacked();
    }
    Bitmap painted(iconSize);
    PaintSvg(job.document, job.part, painted);
    if (cache) {
        cache->Keep(key, {Picture(PackedBitmap(painted)), {{0, 0}, {1, 1}}});
    }
    return painted;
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
    // The window that the game plays in catches the signals that quit it by itself, more of them than SDL would.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    // Taking a window down waits for the display to confirm it, which a lost one never does.
    if (!XDisplay::IsLost()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

SdlWindow::SdlWindow(Kind kind, std::string title) : kind(kind), title(std::move(title)), video(kind) {
    const std::vector<Rect> screens = kind == Kind::Visible ? Screens() : std::vector<Rect>{};
    Place({.size = screens.empty() ? WindowPlacement::smallest
                                   : WindowPlacement::FirstSize(Pixels(screens.front().Size()))});
}

void SdlWindow::Place(const WindowPlacement& where) {
    placement = where;
    openingSize = OpeningSize(placement);
}

void SdlWindow::SetIcon(std::string_view svg, const std::filesystem::path& artCache) {
    Bitmap painted = PaintedIcon(svg, artCache);
    for (Pixel& pixel : painted.Data()) {
        if (pixel.a != 0 && pixel.a != UINT8_MAX) {
            const auto straight = [&](std::uint8_t channel) {
                return static_cast<std::uint8_t>(((channel * UINT8_MAX) + (pixel.a / 2)) / pixel.a);
            };
            pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
        }
    }
    icon = std::move(painted);
}

std::vector<Rect> SdlWindow::Screens() {
    std::vector<Rect> screens;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        if (SDL_Rect area{}; SDL_GetDisplayUsableBounds(index, &area) == 0) {
            screens.push_back(RectOf(area));
        }
    }
    return screens;
}

void SdlWindow::OpenAhead() {
    if (opening.valid() || renderer) {
        return;
    }
    opening = std::async(std::launch::async, [this] {
        Make(SDL_WINDOW_HIDDEN);
        // So that the thread that draws can take the context over.
        SDL_GL_MakeCurrent(window.get(), nullptr);
    });
}

bool SdlWindow::IsOpeningAhead() const {
    return opening.valid() && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

SdlWindow::~SdlWindow() {
    if (opening.valid()) {
        opening.wait();
    }
    if (XDisplay::IsLost()) {
        // Taking them down waits for the display to confirm it, which a lost one never does. The process ends next,
        // and takes them with it.
        [[maybe_unused]] SDL_Renderer* const leftRenderer = renderer.release();
        [[maybe_unused]] SDL_Window* const leftWindow = window.release();
    }
}

SDL_Window* SdlWindow::Handle() {
    Renderer();
    return window.get();
}

SDL_Renderer* SdlWindow::Renderer() {
    if (opening.valid()) {
        if (const std::function<void()> task = std::exchange(whileOpening, {}); task && IsOpeningAhead()) {
            task();
        }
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

void SdlWindow::SetFullScreen(bool on) {
    Handle();
    Fill(on);
}

void SdlWindow::Fill(bool on) {
    // Full screen is the screen's size exactly, which on a small screen is below the least window.
    const Pixels least = on ? Pixels(1, 1) : placement.least;
    SDL_SetWindowMinimumSize(window.get(), least.x, least.y);
    if (!XDisplay::HasWindowManager(window.get())) {
        CoverScreen(on);
    } else if (((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0) == on) {
        // The player filled the screen or left it through the window manager, which SDL does not hear of: it would
        // take the request as done already.
        XDisplay::AskFullScreen(window.get(), on);
    } else if (SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot {} full screen: {}", on ? "go" : "leave", SDL_GetError());
    }
}

void SdlWindow::Maximize() {
    Handle();
    maximizing = SDL_GetTicks64();
    if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0) {
        // SDL may still take it for maximised from before it filled the screen, and would do nothing.
        XDisplay::AskMaximized(window.get());
    } else {
        SDL_MaximizeWindow(window.get());
    }
}

void SdlWindow::CoverScreen(bool on) {
    if (on == covered.has_value()) {
        return;
    }
    SDL_Rect area{};
    if (on) {
        SDL_GetWindowPosition(window.get(), &area.x, &area.y);
        SDL_GetWindowSize(window.get(), &area.w, &area.h);
        covered = area;
        restoring.reset();
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &area);
    } else {
        area = *std::exchange(covered, std::nullopt);
        restoring = area;
    }
    SDL_SetWindowPosition(window.get(), area.x, area.y);
    SDL_SetWindowSize(window.get(), area.w, area.h);
}

bool SdlWindow::IsFullScreen() const {
    if (!IsOpen()) {
        return false;
    }
    // Where the desktop is X, its window manager knows; SDL's own note misses what the player does through it.
    return covered || XDisplay::IsHeldFullScreen(window.get())
                          .value_or((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0);
}

bool SdlWindow::IsMaximized() const {
    return IsOpen() && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
}

void SdlWindow::Note(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        maximizing.reset();
    }
    if (!restoring || (event.event != SDL_WINDOWEVENT_MOVED && event.event != SDL_WINDOWEVENT_SIZE_CHANGED)) {
        return;
    }
    SDL_Rect now{};
    SDL_GetWindowPosition(window.get(), &now.x, &now.y);
    SDL_GetWindowSize(window.get(), &now.w, &now.h);
    if (now.x == restoring->x && now.y == restoring->y && now.w == restoring->w && now.h == restoring->h) {
        restoring.reset();
    }
}

bool SdlWindow::IsWindowed() const {
    // A manager that does not maximise the window as asked leaves it windowed, once it has had a moment to.
    constexpr Uint64 longestWaitMilliseconds = 2000;
    const bool onTheWayToMaximized = maximizing && SDL_GetTicks64() - *maximizing < longestWaitMilliseconds;
    return IsOpen() && !IsFullScreen() && !restoring && !onTheWayToMaximized && !IsMaximized() &&
           !CoversScreenUnderFrame();
}

bool SdlWindow::CoversScreenUnderFrame() const {
    // The window manager may tell the window its new size before it says that it holds it over the screen, and may
    // get there in more than one step; a window that it frames is never as wide or as tall as the whole screen
    // otherwise, as its frame would stand off it.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    SDL_Rect screen{};
    return SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &screen) == 0 &&
           (width >= screen.w || height >= screen.h) && XDisplay::HasWindowManager(window.get());
}

bool SdlWindow::RefuseTooSmall(Pixels points) {
    const Pixels allowed = glm::max(points, placement.least);
    if (allowed == points || !IsWindowed() || std::exchange(refusedSize, points) == points) {
        return false;
    }
    SDL_SetWindowSize(window.get(), allowed.x, allowed.y);
    return true;
}

void SdlWindow::Make(Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Pixels corner = placement.position.value_or(Pixels(SDL_WINDOWPOS_CENTERED));
    if (placement.maximized && !placement.fullScreen) {
        flags |= SDL_WINDOW_MAXIMIZED;
    }
    window.reset(SDL_CreateWindow(title.c_str(), corner.x, corner.y, placement.size.x, placement.size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags));
    if (!window) {
        ThrowSdlError("Cannot open a window with OpenGL");
    }
    SDL_SetWindowMinimumSize(window.get(), placement.least.x, placement.least.y);
    if (placement.least != WindowPlacement::smallest) {
        Log::Warning("The screen has no room for a window of {} x {}, below which the small print is hard to read: the "
                     "game fills the screen, and its window is at least {} x {}",
                     WindowPlacement::smallest.x, WindowPlacement::smallest.y, placement.least.x, placement.least.y);
    }
    if (!icon.IsEmpty()) {
        const Owned<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(icon.Data().data(), icon.Width(), icon.Height(), 32,
                                               icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
        if (surface) {
            SDL_SetWindowIcon(window.get(), surface.get());
        } else {
            Log::Warning("The window has no icon: {}", SDL_GetError());
        }
    }
    XDisplay::Watch(window.get());
    if (placement.fullScreen) {
        Fill(true);
    }
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        ThrowSdlError("Cannot draw with OpenGL");
    }
    // Where there is no vsync, the frame loop's own pace has to do.
    SDL_RenderSetVSync(renderer.get(), kind == Kind::Visible ? 1 : 0);
}

Pixels SdlWindow::CornerToOpenAt(Pixels reported) const {
    // The frame as it is now: SDL's own note of it is only as new as the events it has read, and a window manager that
    // gives a maximised window back may tell where it stands before it tells the border that it has again.
    if (const std::optional<Pixels> frame = XDisplay::FrameCorner(window.get())) {
        return reported - *frame;
    }
    // Without a frame, or where the frame is not known, both are zero.
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(window.get(), &top, &left, nullptr, nullptr);
    return reported - Pixels(left, top);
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
