/*
 * Keeps the tweens in one shared state and advances them from a component on an object that Create
 * makes on demand. Create only puts a tween in the list; its first step comes from OnFrame.
 * Stopping, pausing and resuming go through CallMatching, which picks tweens by id or by owner.
 * Stopped tweens stay in the list until a later OnFrame clears them out.
 */
#include "tyrm/TweenManager.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Tyrm_Framework {
namespace {

using Engine::Object;
using Engine::Ref;
using Tweens = std::vector<std::shared_ptr<Tween>>;

struct State {
    Ref<Object> root;
    /// One for each unique id, in the order that the ids were first used.
    Tweens tweens;
    std::int64_t lastFrame = -1;
};

Engine::RunLocal<State> state;

// Compares the plain id, not the unique one, so a single call can reach tweens of several owners.
bool Matches(const Tween::Config& config, std::string_view id) {
    return config.id == id;
}

bool Matches(const Tween::Config& config, const Ref<Object>& owner) {
    return config.owner == owner;
}

// Walks a copy of the list, which also keeps its tweens alive while callbacks change the real one.
// Tweens created meanwhile are not visited, and one replaced meanwhile is already stopped, so the
// call does nothing to it.
template <class... Args>
void CallMatching(const auto& idOrOwner, void (Tween::*method)(Args...), Args... args) {
    // A finish callback may create or replace tweens.
    for (const auto& tween : Tweens(state->tweens)) {
        if (Matches(tween->CurrentConfig(), idOrOwner)) {
            std::invoke(method, tween, args...);
        }
    }
}

} // namespace

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Tween::Ease ease, Tween::Callback updateCallback,
                                            Tween::Callback finishCallback) {
    // Also makes a new object when the earlier one has been destroyed. The tweens live in the
    // state, not in the component, so they carry on.
    if (!state->root) {
        state->root = Object::Create("TweenManager");
        state->root->Add<TweenManager>();
        state->root->KeepAcrossScenes();
    }
    auto tween = std::make_shared<Tween>(std::move(config), std::move(ease), std::move(updateCallback),
                                         std::move(finishCallback));
    const auto replaced = std::ranges::find(state->tweens, tween->CurrentConfig().uniqueId,
                                            [](const auto& live) { return live->CurrentConfig().uniqueId; });
    if (replaced == state->tweens.end()) {
        state->tweens.push_back(tween);
    } else {
        // The new tween takes over the old one's place, which keeps one entry for each unique id.
        // DoNothing runs no callback, so the list cannot change in the middle of this.
        std::exchange(*replaced, tween)->Stop(Tween::StopAction::DoNothing);
    }
    return tween;
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, Easings::All ease, Tween::Callback updateCallback,
                                            Tween::Callback finishCallback) {
    return Create(std::move(config), Easings::Functions().at(ease), std::move(updateCallback),
                  std::move(finishCallback));
}

// A tween from 0 to 1 used only for its finish. Calling it again with the same owner and id before
// it ends starts the wait afresh, and the earlier finish callback is never called. A time of 0
// still waits for the next step.
std::shared_ptr<Tween> TweenManager::Delay(const Ref<Object>& owner, std::string id, float time, bool useUnscaledTime,
                                           Tween::Callback finishCallback) {
    return Create({owner, std::move(id), 0, 1, time, useUnscaledTime}, Easings::All::Linear, {},
                  std::move(finishCallback));
}

void TweenManager::StopTween(std::string_view id, Tween::StopAction stopAction) {
    CallMatching(id, &Tween::Stop, stopAction);
}

void TweenManager::StopTween(const Ref<Object>& owner, Tween::StopAction stopAction) {
    CallMatching(owner, &Tween::Stop, stopAction);
}

void TweenManager::PauseTween(std::string_view id) {
    CallMatching(id, &Tween::Pause);
}

void TweenManager::PauseTween(const Ref<Object>& owner) {
    CallMatching(owner, &Tween::Pause);
}

void TweenManager::ResumeTween(std::string_view id) {
    CallMatching(id, &Tween::Resume);
}

void TweenManager::ResumeTween(const Ref<Object>& owner) {
    CallMatching(owner, &Tween::Resume);
}

void TweenManager::OnFrame() {
    // The frame number is shared by all managers, so a second call in the same frame advances
    // nothing.
    if (std::exchange(state->lastFrame, Engine::Time::FrameCount()) == Engine::Time::FrameCount()) {
        return;
    }
    // Entries are removed only here, before the loop. The callbacks can only append or swap, so
    // each index below `count` stays valid, even when the vector moves its storage.
    std::erase_if(state->tweens, [](const auto& tween) { return tween->CurrentState() == Tween::State::Stopped; });
    // What the callbacks add waits for the next frame, and a tween may be replaced during its own step.
    for (size_t index = 0, count = state->tweens.size(); index < count; ++index) {
        const std::shared_ptr<Tween> tween = state->tweens[index];
        tween->Update(tween->CurrentConfig().useUnscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta());
    }
}

} // namespace Tyrm_Framework
