#include "engine/desktop/GameWindow.h"
#include "engine/desktop/Clipboard.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SdlWindow.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/desktop/WindowInput.h"
#include "engine/desktop/WindowPlacement.h"
#include "engine/desktop/XDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// A signal that another thread catches does not end the wait for events, so even a minimised game looks up now and
/// then.
constexpr int longestNapMilliseconds = 1000;

/// What the player is told of the save when the game had to end.
std::string WhatWasSaved() {
    // Told from what the disk took: a player who reads that the game was saved does not look for what was lost.
    if (Preferences::IsHeld()) {
        return "The game had not started yet, and nothing of this run was saved.";
    }
    if (Preferences::IsFailing()) {
        return "The latest progress could not be saved: the disk refused it.";
    }
    return "The game was saved before it ended.";
}

} // namespace

GameWindow::GameWindow(const std::string& title)
    : window(std::make_shared<SdlWindow>(SdlWindow::Kind::Visible, title)) {
    Screen::SetSize(window->PixelSize());
    auto madeDevice = std::make_unique<SdlDevice>(window);
    device = madeDevice.get();
    Rendering::SetBackend(std::move(madeDevice), svgPainting, Rendering::Preparation::Ahead, ArtCache::UserFolder());
    Input::SetClipboard(Clipboard::Read);
    QuitSignals::Catch();
}

void GameWindow::SetIcon(std::string_view svg) {
    window->SetIcon(svg, ArtCache::UserFolder());
}

void GameWindow::OpenAhead() {
    Place();
    device->OpenAhead();
}

void GameWindow::SetWhileOpening(std::function<void()> task) {
    window->SetWhileOpening(std::move(task));
}

void GameWindow::Place() {
    if (!std::exchange(placed, true)) {
        window->Place(WindowPlacement::Remembered(SdlWindow::Screens(), XDisplay::HasWindowManager()));
        Screen::SetSize(window->PixelSize());
    }
}

void GameWindow::Run(Application& played) {
    application = &played;
    Place();
    // What the window manager sets of the window comes only as the display's own events.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    auto lastFrame = SteadyClock::now() - framePeriod;
    auto nextFrame = SteadyClock::now();
    bool shown = false;
    Pixels drawn{};
    // Events are read from the first frame on: until that has been drawn, its window may still be being made.
    for (; !Application::IsQuitRequested(); ReadEvents()) {
        // Each frame is laid out and drawn at the window's own pixels, so that no smaller one is stretched over it.
        const Pixels pixels = window->PixelSize();
        Screen::SetSize(pixels);
        const auto now = SteadyClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        application->Frame(elapsed.count(), Rendering::DrawFrame);
        if (!std::exchange(shown, true)) {
            Log::Info("The first frame is on screen, drawn at {} x {} pixels", pixels.x, pixels.y);
            if (afterFirstFrame) {
                afterFirstFrame();
            }
        } else if (pixels != drawn) {
            const Pixels points = window->Size();
            Log::Info("Frames are drawn at {} x {} pixels, in a window of {} x {} points", pixels.x, pixels.y, points.x,
                      points.y);
        }
        drawn = pixels;
        // A late frame is not made up for by quick ones.
        nextFrame = std::max(nextFrame + framePeriod, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    application->Shutdown();
    if (XDisplay::IsLost()) {
        throw std::runtime_error("The connection to the display was lost. " + WhatWasSaved());
    }
    // The quit's save is on the disk: a display lost while the window is taken down, as at the end of a session,
    // leaves nothing to tell.
    XDisplay::EndOnLoss(EXIT_SUCCESS);
}

void GameWindow::ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    QuitIfDue();
    SleepWhileMinimized();
}

void GameWindow::SleepWhileMinimized() {
    while (application->IsMinimized() && !Application::IsQuitRequested()) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, longestNapMilliseconds) != 0) {
            Handle(event);
        }
        if (whileMinimized) {
            whileMinimized();
        }
        QuitIfDue();
    }
}

void GameWindow::QuitIfDue() {
    if (XDisplay::IsLost() && !Application::IsQuitRequested()) {
        Log::Error("The connection to the display was lost; the game quits");
    }
    if (QuitSignals::Came() || XDisplay::IsLost()) {
        Application::Quit();
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window);
    } else if (event.type == SDL_SYSWMEVENT) {
        if (XDisplay::IsStateChange(event)) {
            RememberState();
        }
    } else if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || !HandleFullScreenKey(event.key)) {
        ForwardInput(event, *window);
    }
}

bool GameWindow::HandleFullScreenKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.type == SDL_KEYUP) {
        if (key != swallowedKey) {
            return false;
        }
        swallowedKey = 0;
        return true;
    }
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key != SDLK_F11 && !(enter && (event.keysym.mod & KMOD_ALT) != 0)) {
        return false;
    }
    swallowedKey = key;
    if (event.repeat == 0) {
        // The window manager may take a moment to say that it did as asked.
        const bool on = !window->IsFullScreen();
        window->SetFullScreen(on);
        if (!on && WindowPlacement::WasMaximized()) {
            window->Maximize();
        }
        Log::Info("{}", on ? "The window fills the screen" : "The window is a window again");
        WindowPlacement::RememberFullScreen(on);
    }
    return true;
}

void GameWindow::RememberState() {
    const bool fullScreen = window->IsFullScreen();
    WindowPlacement::RememberFullScreen(fullScreen);
    if (!fullScreen) {
        WindowPlacement::RememberMaximized(window->IsMaximized());
    }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    window->Note(event);
    // What the window manager changes comes as these, the player may have filled the screen or left it through it,
    // and it may tell the new size before the new state: the drawing that it asks for after comes later.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_MOVED ||
        event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
        event.event == SDL_WINDOWEVENT_RESTORED) {
        RememberState();
    }
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!window->RefuseTooSmall({event.data1, event.data2}) && window->IsWindowed()) {
            WindowPlacement::RememberSize({event.data1, event.data2});
        }
        break;
    case SDL_WINDOWEVENT_MOVED:
        if (window->IsWindowed()) {
            WindowPlacement::RememberPosition(window->CornerToOpenAt({event.data1, event.data2}));
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        application->Minimize();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        application->Restore();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application->FallBehind();
        break;
    default:
        break;
    }
}

} // namespace Engine
