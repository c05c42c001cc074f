/*
 * Steps a number along its ease curve and tells the callbacks. Update adds up the time and either
 * interpolates or, once the duration is reached, goes through Stop, which takes the last step and
 * calls the finish. The state guards all of this: only a running tween advances, and a stopped one
 * never runs again.
 */
#include "tyrm/Tween.h"

#include "engine/scene/Object.h"

#include <cmath>

namespace Tyrm_Framework {
namespace {

/// No other object can get this number while something still holds a Ref to this one.
std::string InstanceId(const Engine::Ref<Engine::Object>& object) {
    return object.WasSet() ? std::to_string(reinterpret_cast<std::uintptr_t>(object->Lifeline().get())) : "";
}

} // namespace

// `uniqueId` reads the member `id`, since the parameter has been moved from by then. This needs
// `id` to stay declared before `uniqueId`.
Tween::Config::Config(const Engine::Ref<Engine::Object>& owner, std::string id, float startValue, float endValue,
                      float duration, bool useUnscaledTime)
    : owner(owner), id(std::move(id)), uniqueId(InstanceId(owner) + this->id), startValue(startValue),
      endValue(endValue), duration(duration), useUnscaledTime(useUnscaledTime) {}

Tween::Config::Config(const std::string& uniqueId, float startValue, float endValue, float duration,
                      bool useUnscaledTime)
    : Config(nullptr, uniqueId, startValue, endValue, duration, useUnscaledTime) {}

float Tween::Config::Length() const {
    return std::abs(endValue - startValue);
}

Tween::Tween(Config config, Ease easeFunction, Callback updateCallback, Callback finishCallback)
    : config(std::move(config)), easeFunction(std::move(easeFunction)), updateCallback(std::move(updateCallback)),
      finishCallback(std::move(finishCallback)) {}

void Tween::Update(float elapsedTime) {
    if (HasLostOwner()) {
        state = State::Stopped;
    }
    if (state != State::Running) {
        return;
    }
    // A negative step can turn the tween back, but not to before its start.
    time = std::max(time + elapsedTime, 0.0F);
    if (time >= config.duration) {
        Stop(StopAction::CompleteInterpolationAndCallFinish);
    } else {
        Interpolate();
    }
}

void Tween::Stop(StopAction stopAction) {
    // The state changes before any callback runs, so a callback that calls Stop again returns here
    // and the finish is called at most once.
    if (std::exchange(state, State::Stopped) == State::Stopped || HasLostOwner()) {
        return;
    }
    if (stopAction == StopAction::CompleteInterpolationAndCallFinish) {
        // Drops any overshoot, so the last step has a progress of exactly 1.
        time = config.duration;
        Interpolate();
    }
    if (stopAction != StopAction::DoNothing) {
        finishCallback(*this);
    }
}

void Tween::Pause() {
    if (state == State::Running) {
        state = State::Paused;
    }
}

void Tween::Resume() {
    if (state == State::Paused) {
        state = State::Running;
    }
}

void Tween::Interpolate() {
    // A duration of zero counts as complete, which avoids dividing zero by zero. From 10 to 20 in
    // 2 seconds with a linear ease, time 0.5 gives progress 0.25 and value 12.5. A next step to
    // time 1 gives value 15 and a `deltaValue` of 2.5.
    const float newProgress = config.duration > 0 ? time / config.duration : 1;
    const float newValue = config.startValue + (config.endValue - config.startValue) * easeFunction(newProgress);
    deltaProgress = newProgress - std::exchange(progress, newProgress);
    deltaValue = newValue - std::exchange(value, newValue);
    updateCallback(*this);
}

} // namespace Tyrm_Framework
