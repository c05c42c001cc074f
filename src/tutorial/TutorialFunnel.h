#pragma once

#include <string_view>

namespace Zandoro {

/// The numbered steps through which a new player is seen to pass. Each is an event, and its negative number is kept
/// in "FTUE" until analytics report it.
namespace TutorialFunnel {

void Report(std::string_view event, int step);
/// A step that has no event of its own, only its number.
void Note(int step);

} // namespace TutorialFunnel
} // namespace Zandoro
