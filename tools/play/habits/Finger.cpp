/*
 * Turns an object or a written target into a tap on the session, made only when Probe finds a
 * point to aim at.
 */
#include "play/habits/Finger.h"

#include "engine/input/Probe.h"
#include "play/Session.h"
#include "play/Target.h"

namespace Play {

using namespace Engine;

namespace {

constexpr double secondsOfStroke = 0.3;

} // namespace

bool Finger::Tap(const Object& object) {
    const std::optional<Vec2> point = Probe::AimAt(object).point;
    if (point) {
        session.Tap(*point);
    }
    return point.has_value();
}

bool Finger::Tap(std::string_view target) {
    // Stops at the first match that could be tapped, so one call taps once at most.
    return std::ranges::any_of(Target(target).Matches(), [this](const Ref<Object>& match) { return Tap(*match); });
}

void Finger::Stroke(Vec2 from, Vec2 to) {
    session.Drag(from, to, secondsOfStroke);
}

} // namespace Play
