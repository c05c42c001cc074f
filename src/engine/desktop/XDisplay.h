#pragma once

#include "engine/render/Bitmap.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

/// What the game needs of an X display beyond what SDL gives. When the connection to it is lost (the server ended, or
/// the session with it), the X library would end the game on the spot; instead the game is told, stops drawing, and
/// quits through its save. And with no window manager on it, nothing would answer a window's wish to fill the screen;
/// with one, the player may fill the screen or leave it through the manager, which SDL does not follow.
namespace Engine::XDisplay {

/// Watches the connection of this window's display, where the desktop is X.
void Watch(SDL_Window* window);
/// Whether the connection was lost; any thread may ask.
bool IsLost();
/// Once the quit's save is on the disk and only the window is still to be taken down: a loss of the connection from
/// then on ends the process at once with this status. The X library would otherwise wait forever for the lost display
/// to confirm what the teardown asks of it. A window watched afterwards clears it.
void EndOnLoss(int status);

/// Whether something on this window's display places windows and would fill the screen with one; true where the
/// desktop is not X.
bool HasWindowManager(SDL_Window* window);
/// The same before there is a window, on a connection of its own.
bool HasWindowManager();
/// Whether the window manager holds this window over the whole screen, however it came to (the game asked, or the
/// player did through the manager); false where nothing manages the window, and none where the desktop is not X.
std::optional<bool> IsHeldFullScreen(SDL_Window* window);
/// Whether the event, one of the display's own (SDL_SYSWMEVENT), tells that the window manager changed the window's
/// states: it may tell the window its new size before it sets them, so the game looks again then.
bool IsStateChange(const SDL_Event& event);
/// How far the window manager's frame stands out left of and above the window, read from the display now; none where
/// the desktop is not X or the manager does not say.
std::optional<Pixels> FrameCorner(SDL_Window* window);
/// Asks the window manager to hold the window over the whole screen, or to give it back.
void AskFullScreen(SDL_Window* window, bool on);
/// Asks the window manager to maximise the window.
void AskMaximized(SDL_Window* window);

} // namespace Engine::XDisplay
