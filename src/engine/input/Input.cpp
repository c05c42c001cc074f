/*
 * Collects what the window reports in one report while the game reads another, so that answers
 * stay the same throughout a frame. The reporting functions write only to the coming report;
 * BeginFrame makes it the current one and starts the next with the held buttons and the pointer's
 * position carried over. Blocking the keys filters the current report alone, so a key held
 * throughout reads as held again in the first frame after the block ends.
 */
#include "engine/input/Input.h"

#include "engine/core/Enum.h"
#include "engine/core/RunLocal.h"

#include <bitset>
#include <cctype>
#include <vector>

namespace Engine::Input {
namespace {

/// The pointer's button counts as one more key, after the last.
constexpr std::size_t pointerButton = static_cast<std::size_t>(Key::Z) + 1;
using Buttons = std::bitset<pointerButton + 1>;

struct Report {
    Buttons down;
    Buttons held;
    Buttons released;
    Vec2 position;
    std::vector<PointerAction> actions;
    std::vector<Keystroke> keystrokes;

    /// Both tell whether that changed anything.
    bool Press(std::size_t button) {
        // A press and release within one frame leave down and released set but held clear, which
        // is why IsHeld also asks WentDown.
        const bool wasHeld = held[button];
        down[button] = down[button] || !wasHeld;
        held[button] = true;
        return !wasHeld;
    }
    bool Release(std::size_t button) {
        const bool wasHeld = held[button];
        released[button] = released[button] || wasHeld;
        held[button] = false;
        return wasHeld;
    }
    void Record(PointerAction::Kind kind, Vec2 notches = {}) { actions.push_back({kind, position, notches}); }
};

RunLocal<Report> coming;
RunLocal<Report> current;
RunLocal<bool> keysBlocked;
RunLocal<bool> blockedBack;
RunLocal<std::function<std::string()>> clipboard;

std::size_t ButtonOf(Key key) {
    return static_cast<std::size_t>(key);
}

} // namespace

bool WentDown(Key key) {
    return current->down[ButtonOf(key)];
}

bool IsHeld(Key key) {
    return current->held[ButtonOf(key)] || WentDown(key);
}

bool WasReleased(Key key) {
    return current->released[ButtonOf(key)];
}

Vec2 PointerPosition() {
    return current->position;
}

bool PointerWentDown() {
    return current->down[pointerButton];
}

bool IsPointerHeld() {
    return current->held[pointerButton] || PointerWentDown();
}

std::span<const PointerAction> PointerActions() {
    return current->actions;
}

std::span<const Keystroke> Keystrokes() {
    return current->keystrokes;
}

void MovePointer(Vec2 point) {
    if (std::exchange(coming->position, point) == point) {
        return;
    }
    // A fast mouse reports many times a frame.
    if (!coming->actions.empty() && coming->actions.back().kind == PointerAction::Kind::Move) {
        // Only a move directly before this one is replaced: move, move, press, move is kept as
        // move, press, move, so the press keeps its place in the path.
        coming->actions.pop_back();
    }
    coming->Record(PointerAction::Kind::Move);
}

void PressPointer(Vec2 point) {
    // The position has to be updated first, as Record stamps the action with it.
    MovePointer(point);
    if (coming->Press(pointerButton)) {
        coming->Record(PointerAction::Kind::Press);
    }
}

void ReleasePointer(Vec2 point) {
    MovePointer(point);
    if (coming->Release(pointerButton)) {
        coming->Record(PointerAction::Kind::Release);
    }
}

void TurnWheel(Vec2 notches) {
    coming->Record(PointerAction::Kind::Wheel, notches);
}

void PressKey(Key key) {
    coming->Press(ButtonOf(key));
    // Added even if the key was already held, which is how a repeat reaches typing while down
    // stays unchanged.
    coming->keystrokes.push_back({key, {}});
    if (key == Key::V && coming->held[ButtonOf(Key::Control)] && *clipboard) {
        EnterText((*clipboard)());
    }
}

void ReleaseKey(Key key) {
    coming->Release(ButtonOf(key));
}

void EnterText(std::string text) {
    coming->keystrokes.push_back({std::nullopt, std::move(text)});
}

void SetClipboard(std::function<std::string()> read) {
    *clipboard = std::move(read);
}

void SetKeysBlocked(bool blocked) {
    *keysBlocked = blocked;
}

bool BackWentDownPastBlock() {
    return WentDown(Key::Escape) || *blockedBack;
}

void ReleaseAll() {
    // The cancel depends on the held bit, so it is recorded before the next step clears them all.
    if (coming->held[pointerButton]) {
        coming->Record(PointerAction::Kind::Cancel);
    }
    coming->released |= std::exchange(coming->held, {});
}

std::optional<Key> KeyNamed(std::string_view name) {
    // A lone digit is worked out from its distance to '0', so "7" gives Digit0 + 7; this needs the
    // digit keys to stay consecutive in Key.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    }
    // Taken as unsigned because tolower is undefined for negative character values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Enumerator& key : Enumerators<Key>()) {
        if (std::ranges::equal(key.name, name, {}, lower, lower)) {
            return static_cast<Key>(key.value);
        }
    }
    return std::nullopt;
}

void BeginFrame() {
    *current = std::exchange(*coming, {.held = coming->held, .position = coming->position});
    *blockedBack = false;
    // The back key is noted before the mask below wipes it; the pointer's button and actions pass
    // through untouched.
    if (*keysBlocked) {
        *blockedBack = current->down[ButtonOf(Key::Escape)];
        const Buttons pointerOnly = Buttons().set(pointerButton);
        current->down &= pointerOnly;
        current->held &= pointerOnly;
        current->released &= pointerOnly;
        current->keystrokes.clear();
    }
}

} // namespace Engine::Input
