#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

/// Every benchmark prints its figures as "name=value" lines.
namespace Bench {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Trial = std::function<Milliseconds()>;

/// The medians are taken of this many trials, so that a busy machine makes less of a difference.
constexpr std::size_t trials = 9;

/// Runs the two in turns, `trials` times each, so that a busy machine slows both alike. Prints the medians as NAME_ms
/// and NAME_bare_ms, and their quotient as NAME_ratio.
void Compare(std::string_view name, const Trial& ours, const Trial& bare);
Milliseconds TimeOf(const std::function<void()>& work);
/// The mean of a run of frames, after one that is not counted; the window's events are read between them.
Milliseconds TimePerFrame(const std::function<void()>& frame);
double Median(std::vector<double> values);

/// Prints "name=value" with so many decimals, and keeps the value for `OutOfLimits`.
void PrintFigure(std::string_view name, double value, int decimals = 2);
/// Prints "FAILED name=value (limit L)" for each figure of this run that is beyond its limit, and gives how many were.
int OutOfLimits();
/// Prints how busy the machine is, as `loadavg_WHEN` (the system's five fields) and `nproc_WHEN`, the processors that
/// the benchmarks may run on.
void PrintLoad(std::string_view when);

/// A frame of moving sprites and changing labels, against a bare SDL loop that draws the same quads.
void Sprites();
/// The game's launch: to its first frame, to the restaurant, and its peak memory, each against a bare SDL window.
void Launch();
/// Game seconds played each second, without drawing.
void Simulation();
/// A drawn frame of the restaurant against a bare loop, its draw calls, and the worst frame of opening a screen.
void Drawing();
/// The memory of a long game without drawing, after eight hours against after one.
void MemoryGrowth();

} // namespace Bench
