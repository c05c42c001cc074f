#include "engine/desktop/XDisplay.h"

#include <SDL_syswm.h>

#include <atomic>
#include <optional>

namespace Engine::XDisplay {
namespace {

std::atomic<bool> lost = false;

/// The X library's own handler ends the process; with this one, it goes on to the handler below.
int PassOn(Display* /*display*/) {
    return 0;
}

/// Once this returns, the X library leaves the connection for dead and every later call on it does nothing.
void NoteLoss(Display* /*display*/, void* /*unused*/) {
    lost = true;
}

std::optional<SDL_SysWMinfo> X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info;
}

} // namespace

void Watch(SDL_Window* window) {
    if (const auto x11 = X11Of(window)) {
        XSetIOErrorHandler(PassOn);
        XSetIOErrorExitHandler(x11->info.x11.display, NoteLoss, nullptr);
    }
}

bool IsLost() {
    return lost;
}

bool HasWindowManager(SDL_Window* window) {
    const auto x11 = X11Of(window);
    if (!x11) {
        return true;
    }
    // A window manager that fills the screen on request says so on the root window.
    Display* display = x11->info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &left, &data) == Success &&
                       count > 0;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

} // namespace Engine::XDisplay
