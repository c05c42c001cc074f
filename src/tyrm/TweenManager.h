#pragma once

#include "engine/scene/Component.h"
#include "tyrm/Easings.h"
#include "tyrm/Tween.h"

#include <memory>

namespace Tyrm_Framework {

/// Advances every live tween once a frame, from an object that it makes for itself and that outlives scenes.
class TweenManager final : public Engine::Component {
public:
    /// A live tween with the same unique id stops without its finish callback.
    static std::shared_ptr<Tween> Create(Tween::Config config, Tween::Ease ease, Tween::Callback updateCallback,
                                         Tween::Callback finishCallback = {});
    static std::shared_ptr<Tween> Create(Tween::Config config, Easings::All ease, Tween::Callback updateCallback,
                                         Tween::Callback finishCallback = {});
    static std::shared_ptr<Tween> Delay(const Engine::Ref<Engine::Object>& owner, std::string id, float time,
                                        bool useUnscaledTime, Tween::Callback finishCallback);

    static void StopTween(std::string_view id, Tween::StopAction stopAction);
    static void StopTween(const Engine::Ref<Engine::Object>& owner, Tween::StopAction stopAction);
    static void PauseTween(std::string_view id);
    static void PauseTween(const Engine::Ref<Engine::Object>& owner);
    static void ResumeTween(std::string_view id);
    static void ResumeTween(const Engine::Ref<Engine::Object>& owner);

private:
    void OnFrame() override;
};

} // namespace Tyrm_Framework
