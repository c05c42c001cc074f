#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Engine {
class Object;
}

namespace Tyrm_Framework {

/// Moves one number from a start to an end over a time, along an ease curve, and reports each step and its finish.
/// `TweenManager` makes and advances tweens.
class Tween {
public:
    struct Config {
        Config(const Engine::Ref<Engine::Object>& owner, std::string id, float startValue, float endValue,
               float duration, bool useUnscaledTime = false);
        Config(const std::string& uniqueId, float startValue, float endValue, float duration,
               bool useUnscaledTime = false);

        float Length() const;

        /// When it is destroyed, the tween stops without a callback.
        Engine::Ref<Engine::Object> owner;
        std::string id;
        /// The same for tweens of one owner and id, of which only the latest runs.
        std::string uniqueId;
        float startValue;
        float endValue;
        /// In seconds.
        float duration;
        bool useUnscaledTime;
    };

    enum class State { Running, Paused, Stopped };
    enum class StopAction { CompleteInterpolationAndCallFinish, CallFinish, DoNothing };

    using Ease = std::function<float(float)>;
    using Callback = Engine::Callback<Tween&>;

    Tween(Config config, Ease easeFunction, Callback updateCallback, Callback finishCallback);

    void Update(float elapsedTime);
    /// The callbacks see the tween already stopped. Stopping it again does nothing.
    void Stop(StopAction stopAction);
    void Pause();
    void Resume();

    const Config& CurrentConfig() const { return config; }
    State CurrentState() const { return state; }
    float Time() const { return time; }
    float Progress() const { return progress; }
    float DeltaProgress() const { return deltaProgress; }
    /// 0 until the first step, whatever the start value.
    float Value() const { return value; }
    float DeltaValue() const { return deltaValue; }

private:
    bool HasLostOwner() const { return config.owner.WasSet() && !config.owner; }
    void Interpolate();

    Config config;
    Ease easeFunction;
    Callback updateCallback;
    Callback finishCallback;

    State state = State::Running;
    float time = 0;
    float progress = 0;
    float deltaProgress = 0;
    float value = 0;
    float deltaValue = 0;
};

} // namespace Tyrm_Framework
