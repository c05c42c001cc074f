#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Escape is the back key.
// clang-format off
enum class Key {
    Escape, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The pointer and the keyboard. What the window reports is kept until the next frame begins, and then holds for that
/// whole frame. Points are screen pixels from the bottom left.
namespace Input {

bool WentDown(Key key);
/// Also in the frame in which it went down, however briefly.
bool IsHeld(Key key);
bool WasReleased(Key key);

Vec2 PointerPosition();
bool PointerWentDown();
/// Also in the frame in which it went down, however briefly.
bool IsPointerHeld();

/// While blocked, no key goes down, is held or is typed: for what covers the whole game.
void SetKeysBlocked(bool blocked);
/// For what blocks the keys: whether the back key went down in this frame, blocked or not.
bool BackWentDownPastBlock();

/// One thing that the pointer did.
struct PointerAction {
    enum class Kind { Move, Press, Release, Cancel, Wheel };

    Kind kind = Kind::Move;
    Vec2 position;
    /// Of the wheel: up and right are positive.
    Vec2 notches;
};

/// One step of typing: a key, which repeats while held, or else some text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

/// All of this frame's, in order.
std::span<const PointerAction> PointerActions();
std::span<const Keystroke> Keystrokes();

// For the window, and for whatever plays in its place.

void MovePointer(Vec2 point);
void PressPointer(Vec2 point);
void ReleasePointer(Vec2 point);
void TurnWheel(Vec2 notches);
/// Pressing a key that is held is a repeat, which only typing notices.
void PressKey(Key key);
void ReleaseKey(Key key);
/// Typed UTF-8.
void EnterText(std::string text);
/// Where Control and V get the text that they enter, for the rest of this run.
void SetClipboard(std::function<std::string()> read);
/// Lets go of every key and of the pointer without a click, as when the window is minimised.
void ReleaseAll();
/// The key of that name, in any case: "escape", "A".
std::optional<Key> KeyNamed(std::string_view name);

/// Makes what was reported since the last call the state of the new frame.
void BeginFrame();

} // namespace Input

} // namespace Engine
