/*
 * Turns SDL's mouse and keyboard events into calls on the engine's input. The event's type picks
 * the path: pointer positions are first converted to the window's pixels, and key codes to the
 * engine's keys. No event leaves state here for the next.
 */
#include "engine/desktop/WindowInput.h"

#include "engine/desktop/SdlWindow.h"
#include "engine/input/Input.h"

#include <map>

namespace Engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Left and right Shift share one key, as do both Controls and both Enters, so the input cannot
    // tell them apart.
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space},    {SDLK_TAB, Key::Tab},
        {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},  {SDLK_BACKSPACE, Key::Backspace},
    };
    // Relies on Key listing its digits in a row: SDLK_7 gives Digit0 + 7.
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    // Likewise for letters: SDLK_c gives A + 2.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    const auto found = keys.find(code);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

/// Events count in window points from the top left.
Vec2 ScreenPoint(const SdlWindow& window, int x, int y) {
    const Pixels points = window.Size();
    // Flips y to count from the bottom, then scales points to pixels: in a window of 800x600
    // points and 1600x1200 pixels, (100, 150) becomes (100, 450), then (200, 900). The maximum
    // avoids dividing by zero.
    return Vec2(x, points.y - y) * Vec2(window.PixelSize()) / Vec2(glm::max(points, 1));
}

void ForwardButton(const SDL_MouseButtonEvent& event, const SdlWindow& window) {
    if (event.button == SDL_BUTTON_LEFT) {
        const Vec2 point = ScreenPoint(window, event.x, event.y);
        event.state == SDL_PRESSED ? Input::PressPointer(point) : Input::ReleasePointer(point);
    }
}

void ForwardKey(const SDL_KeyboardEvent& event) {
    // Codes without a key are dropped; a held key's repeats arrive as further presses.
    if (const auto key = KeyOf(event.keysym.sym)) {
        event.state == SDL_PRESSED ? Input::PressKey(*key) : Input::ReleaseKey(*key);
    }
}

} // namespace

void ForwardInput(const SDL_Event& event, const SdlWindow& window) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        Input::MovePointer(ScreenPoint(window, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ForwardButton(event.button, window);
        break;
    case SDL_MOUSEWHEEL:
        // The precise amounts keep fractions of a notch.
        Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ForwardKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::EnterText(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace Engine
