#pragma once

struct SDL_Window;

/// What the game needs of an X display beyond what SDL gives. When the connection to it is lost (the server ended, or
/// the session with it), the X library would end the game on the spot; instead the game is told, stops drawing, and
/// quits through its save. And with no window manager on it, nothing would answer a window's wish to fill the screen.
namespace Engine::XDisplay {

/// Watches the connection of this window's display, where the desktop is X.
void Watch(SDL_Window* window);
/// Whether the connection was lost; any thread may ask.
bool IsLost();
/// Whether something on this window's display places windows and would fill the screen with one; true where the
/// desktop is not X.
bool HasWindowManager(SDL_Window* window);

} // namespace Engine::XDisplay
