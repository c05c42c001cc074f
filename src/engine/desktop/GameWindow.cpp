#include "engine/desktop/GameWindow.h"
#include "engine/desktop/Clipboard.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SdlWindow.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/desktop/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// A signal that another thread catches does not end the wait for events, so even a minimised game looks up now and
/// then.
constexpr int longestNapMilliseconds = 1000;

} // namespace

GameWindow::GameWindow(Application& application, const std::string& title)
    : application(application), window(std::make_shared<SdlWindow>(SdlWindow::Kind::Visible, title)) {
    Screen::SetSize(window->PixelSize());
    Rendering::SetBackend(std::make_unique<SdlDevice>(window), svgPainting, Rendering::Preparation::Ahead);
    Input::SetClipboard(Clipboard::Read);
}

void GameWindow::OpenAhead() {
    window->OpenAhead(SdlDevice::WarmUpDrawing);
}

void GameWindow::Run() {
    auto lastFrame = SteadyClock::now() - framePeriod;
    auto nextFrame = SteadyClock::now();
    bool shown = false;
    // Events are read from the first frame on: until that has been drawn, its window may still be being made.
    for (; !Application::IsQuitRequested(); ReadEvents()) {
        Screen::SetSize(window->PixelSize());
        const auto now = SteadyClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        application.Frame(elapsed.count(), Rendering::DrawFrame);
        if (!std::exchange(shown, true)) {
            Log::Info("The first frame is on screen");
            if (afterFirstFrame) {
                afterFirstFrame();
            }
        }
        // A late frame is not made up for by quick ones.
        nextFrame = std::max(nextFrame + framePeriod, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    application.Shutdown();
}

void GameWindow::ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    SleepWhileMinimized();
}

void GameWindow::SleepWhileMinimized() {
    while (application.IsMinimized() && !Application::IsQuitRequested()) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, longestNapMilliseconds) != 0) {
            Handle(event);
        }
        if (whileMinimized) {
            whileMinimized();
        }
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window.event);
    } else {
        ForwardInput(event, *window);
    }
}

void GameWindow::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        application.Minimize();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        application.Restore();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application.FallBehind();
        break;
    default:
        break;
    }
}

} // namespace Engine
