#include "play/habits/Finger.h"

#include "engine/input/Probe.h"
#include "play/Session.h"
#include "play/Target.h"

namespace Play {

using namespace Engine;

bool Finger::Tap(const Object& object) {
    const std::optional<Vec2> point = Probe::AimAt(object).point;
    if (point) {
        session.Tap(*point);
    }
    return point.has_value();
}

bool Finger::Tap(std::string_view target) {
    return std::ranges::any_of(Target(target).Matches(), [this](const Ref<Object>& match) { return Tap(*match); });
}

} // namespace Play
