#pragma once

#include <cstdint>

/// Frame time, in seconds. Dates and worker timers are the Clock's.
namespace Engine::Time {

inline constexpr float fixedStep = 0.02F;
/// A longer frame counts as this long, so that a stall does not make everything jump.
inline constexpr float longestFrame = 1.0F / 3;

/// How long this frame lasts in game time; during a fixed step, how long the step lasts.
float Delta();
/// How long this frame lasts, whatever the scale.
float UnscaledDelta();
/// Game time since the run began.
double Now();
/// Real time since the run began, stalls and absences included.
double Real();
std::int64_t FrameCount();

/// Game seconds per real second.
void SetScale(float scale);

/// Begins the next frame, this much later.
void Advance(double realSeconds);
/// Begins the next fixed step that this frame owes. Once none is left it gives false, and Delta is the frame's again.
bool NextFixedStep();

} // namespace Engine::Time
