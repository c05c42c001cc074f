#include "engine/desktop/XDisplay.h"

#include <SDL_events.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::XDisplay {
namespace {

std::atomic<bool> lost = false;
/// The status that a loss ends the process with, once nothing but the window is left to take down; none before.
std::atomic<std::optional<int>> endingStatus;

/// The X library's own handler ends the process; with this one, it goes on to the handler below. It is called for
/// every connection, SDL's second one too (which wakes its event wait), and that one's loss ends the process with
/// status 1 after it: once the save is on the disk, the status is the quit's instead.
int PassOn(Display* /*display*/) {
    if (const std::optional<int> status = endingStatus.load()) {
        _exit(*status);
    }
    return 0;
}

/// Once this returns, the X library leaves the connection for dead and every later call on it does nothing, but a call
/// that waits for an answer waits on.
void NoteLoss(Display* /*display*/, void* /*unused*/) {
    lost = true;
    if (const std::optional<int> status = endingStatus.load()) {
        // The save is on the disk; what is left of the teardown only frees what the process's end frees.
        _exit(*status);
    }
}

std::optional<SDL_SysWMinfo> X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info;
}

/// The atoms of a property of the window that holds atoms; empty if it has none.
std::vector<Atom> AtomsOf(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &left, &data) ==
            Success &&
        type == XA_ATOM && format == 32) {
        const std::span<const Atom> held(reinterpret_cast<const Atom*>(data), count);
        atoms.assign(held.begin(), held.end());
    }
    if (data != nullptr) {
        XFree(data);
    }
    return atoms;
}

bool IsManaged(Display* display) {
    // A window manager that fills the screen on request says so on the root window.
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

/// Asks the window manager to add states of the window's, or to remove them, as a window that is already mapped must.
void AskState(SDL_Window* window, bool add, std::initializer_list<const char*> states) {
    const auto x11 = X11Of(window);
    if (!x11) {
        return;
    }
    Display* display = x11->info.x11.display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x11->info.x11.window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    constexpr long removing = 0;
    constexpr long adding = 1;
    // From an application, as against from a pager.
    constexpr long fromApplication = 1;
    event.xclient.data.l[0] = add ? adding : removing;
    int slot = 1;
    for (const char* state : states) {
        event.xclient.data.l[slot++] = static_cast<long>(XInternAtom(display, state, False));
    }
    event.xclient.data.l[3] = fromApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

} // namespace

void Watch(SDL_Window* window) {
    if (const auto x11 = X11Of(window)) {
        endingStatus = std::nullopt;
        XSetIOErrorHandler(PassOn);
        XSetIOErrorExitHandler(x11->info.x11.display, NoteLoss, nullptr);
    }
}

bool IsLost() {
    return lost;
}

void EndOnLoss(int status) {
    endingStatus = status;
}

bool HasWindowManager(SDL_Window* window) {
    const auto x11 = X11Of(window);
    return !x11 || IsManaged(x11->info.x11.display);
}

bool HasWindowManager() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") {
        return true;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return true;
    }
    const bool managed = IsManaged(display);
    XCloseDisplay(display);
    return managed;
}

std::optional<bool> IsHeldFullScreen(SDL_Window* window) {
    const auto x11 = X11Of(window);
    if (!x11) {
        return std::nullopt;
    }
    if (lost) {
        return false;
    }
    Display* display = x11->info.x11.display;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (state == None || fullScreen == None) {
        return false;
    }
    const std::vector<Atom> states = AtomsOf(display, x11->info.x11.window, state);
    return std::ranges::find(states, fullScreen) != states.end();
}

bool IsStateChange(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& told = event.syswm.msg->msg.x11.event;
    return told.type == PropertyNotify &&
           told.xproperty.atom == XInternAtom(told.xproperty.display, "_NET_WM_STATE", True);
}

std::optional<Pixels> FrameCorner(SDL_Window* window) {
    const auto x11 = X11Of(window);
    if (!x11 || lost) {
        return std::nullopt;
    }
    Display* display = x11->info.x11.display;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (extents == None) {
        return std::nullopt;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::optional<Pixels> corner;
    constexpr unsigned long sides = 4;
    if (XGetWindowProperty(display, x11->info.x11.window, extents, 0, sides, False, XA_CARDINAL, &type, &format, &count,
                           &left, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == sides) {
        // Left, right, top, bottom; the X library hands 32-bit items over as longs.
        const std::span<const long> widths(reinterpret_cast<const long*>(data), count);
        corner = Pixels(static_cast<int>(widths[0]), static_cast<int>(widths[2]));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return corner;
}

void AskFullScreen(SDL_Window* window, bool on) {
    AskState(window, on, {"_NET_WM_STATE_FULLSCREEN"});
}

void AskMaximized(SDL_Window* window) {
    AskState(window, true, {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"});
}

} // namespace Engine::XDisplay
