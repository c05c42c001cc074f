#pragma once

#include <chrono>
#include <functional>
#include <string_view>

/// Every benchmark prints its figures as "name=value" lines.
namespace Bench {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Trial = std::function<Milliseconds()>;

/// Runs the two in turns, nine times each, so that a busy machine slows both alike. Prints the medians as NAME_ms and
/// NAME_bare_ms, and their quotient as NAME_ratio.
void Compare(std::string_view name, const Trial& ours, const Trial& bare);
Milliseconds TimeOf(const std::function<void()>& work);

/// A frame of moving sprites and changing labels, against a bare SDL loop that draws the same quads.
void Sprites();
/// From the launch of the game to its first frame, against a bare SDL window.
void FirstFrame();

} // namespace Bench
