#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace Engine {

class Application;
class SdlWindow;
class SdlDevice;

/// Shows a run in a desktop window, and drives it: events in, sixty frames a second out.
class GameWindow {
public:
    /// Makes this the place where the run draws; do so before any content is loaded. The window appears with the first
    /// frame. Throws, with a message for the player, if there is no display. It needs no application until it runs
    /// one, so that the window can be opened ahead before the game has registered its types and found its content.
    explicit GameWindow(const std::string& title);

    /// Begins to open the window on another thread, while the run loads what its first frame shows; otherwise that
    /// frame opens it. Start the run's own threads first, and open the preferences, which keep the window's place.
    void OpenAhead();
    /// Done once, on the thread that draws, while its first frame waits for the window that is opened ahead; not at all
    /// when the window is there first. Set it before the first frame.
    void SetWhileOpening(std::function<void()> task);
    /// Plays the started application until the window is closed, a signal comes or the game quits, then shuts it down.
    /// Throws, with a message for the player, when the display was lost, once the game has quit and saved.
    void Run(Application& played);
    /// Done about once a second while the window is minimised, and the game sleeps.
    void SetWhileMinimized(std::function<void()> task) { whileMinimized = std::move(task); }
    /// The icon that the desktop shows for the window, from its markup; before the window opens.
    void SetIcon(std::string_view svg);
    /// Done once the first frame is on screen.
    void SetAfterFirstFrame(std::function<void()> task) { afterFirstFrame = std::move(task); }

private:
    /// Opens the window where the preferences say, once.
    void Place();
    void ReadEvents();
    void SleepWhileMinimized();
    /// After a signal or the loss of the display.
    void QuitIfDue();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    /// F11 and Alt+Enter toggle full screen; the game sees neither their press nor their release.
    bool HandleFullScreenKey(const SDL_KeyboardEvent& event);
    /// Remembers whether the window fills the screen, and whether it is maximised when it does not, however it came to.
    void RememberState();

    /// The one that `Run` plays, while it does.
    Application* application = nullptr;
    std::shared_ptr<SdlWindow> window;
    /// The drawing's back end, which opens the window ahead; the drawing owns it, for as long as the game runs.
    SdlDevice* device = nullptr;
    std::function<void()> whileMinimized;
    std::function<void()> afterFirstFrame;
    bool placed = false;
    /// The key that toggled full screen, until it is released.
    int swallowedKey = 0;
};

} // namespace Engine
