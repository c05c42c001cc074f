#pragma once

#include <string_view>

/// The desktop's message box for a game that refuses to start. Started from a menu, the game has no terminal to say
/// why, so the box says it with the same words.
namespace Engine::RefusalBox {

/// The variable that tells the box to print its words to standard error, each line after "message box: ", instead of
/// waiting for the player: for tests, which cannot close one.
constexpr const char* printSwitch = "ZANDORO_MESSAGE_BOX";

/// Shows `text` and returns once the player has closed the box; at once if there is no desktop to show it on, or if a
/// signal has asked the game to end. One that comes while the box is up ends the process there, with a failure.
void Show(std::string_view title, std::string_view text);

} // namespace Engine::RefusalBox
