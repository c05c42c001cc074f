/*
 * Runs tweens in frames of a quarter second and compares what they report with an exact list. The
 * fixture puts values and finishes into one list, so a test also pins down their order and that
 * nothing else was called.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "tyrm/TweenManager.h"

namespace Tyrm_Framework {
namespace {

using Engine::Object;
using testing::ElementsAre;

class Tweens : public EngineTest {
protected:
    /// Notes each value, and `finished` at the finish.
    std::shared_ptr<Tween> Start(Tween::Config config) {
        return TweenManager::Create(std::move(config), Easings::All::Linear,
                                    {&listener, [this](Tween& tween) { seen.push_back(tween.Value()); }},
                                    {&listener, [this](Tween&) { seen.push_back(finished); }});
    }

    void Quarters(int count) {
        for (int step = 0; step < count; ++step) {
            application->Frame(0.25);
        }
    }

    // No tween here takes a negative value, so this marker cannot be mistaken for one.
    static constexpr float finished = -1;
    Engine::Tracked listener;
    Engine::Ref<Object> owner = Object::Create("Owner");
    std::vector<float> seen;
};

TEST_F(Tweens, StepToTheEndAndFinishOnce) {
    // Each quarter adds 2.5. The three paused frames add nothing, the next three reach 20, and
    // neither the two frames left over nor the late Stop brings a second finish.
    const auto tween = Start({owner, "Move", 10, 20, 1});
    Quarters(1);
    EXPECT_EQ(tween->DeltaValue(), 12.5F);
    TweenManager::PauseTween("Move");
    Quarters(3);
    TweenManager::ResumeTween(owner);
    Quarters(5);
    tween->Stop(Tween::StopAction::CallFinish);
    EXPECT_THAT(seen, ElementsAre(12.5, 15, 17.5, 20, finished));
}

TEST_F(Tweens, OneOfTheSameOwnerAndIdIsReplacedWithoutItsFinish) {
    const auto first = Start({owner, "Move", 0, 4, 1});
    // The same id under another owner is left running: 400 / 4 gives the 100, and the
    // replacement's 40 / 4 the 10.
    Start({Object::Create("Other"), "Move", 0, 400, 1});
    Start({owner, "Move", 0, 40, 1});
    Quarters(1);
    EXPECT_EQ(first->CurrentState(), Tween::State::Stopped);
    EXPECT_THAT(seen, ElementsAre(10, 100));
}

TEST_F(Tweens, EachStopActionMakesItsOwnCalls) {
    using enum Tween::StopAction;
    for (const auto action : {DoNothing, CallFinish, CompleteInterpolationAndCallFinish}) {
        Start({"Move", 0, 8, 1});
        TweenManager::StopTween("Move", action);
    }
    EXPECT_THAT(seen, ElementsAre(finished, 8, finished));
}

TEST_F(Tweens, OnlyUnscaledAndInstantOnesMoveWhileTimeStands) {
    Engine::Time::SetScale(0);
    Start({"Scaled", 0, 4, 1});
    Start({"Unscaled", 0, 40, 1, true});
    // A duration of 0 jumps to its end value and finishes in the first frame, even at scale 0. The
    // scaled one still reports its start value.
    Start({"Instant", 0, 7, 0});
    Quarters(1);
    EXPECT_THAT(seen, ElementsAre(0, 10, 7, finished));
}

TEST_F(Tweens, StopInSilenceWhenTheOwnerGoes) {
    // At 0.25 s it would have finished within the first frame, had its owner lived.
    const auto tween = Start({owner, "Move", 0, 4, 0.25F});
    Engine::Destroy(owner);
    Quarters(2);
    EXPECT_EQ(tween->CurrentState(), Tween::State::Stopped);
    EXPECT_THAT(seen, ElementsAre());
}

TEST_F(Tweens, AFinishMayReplaceItsOwnTween) {
    // The delay ends in the second frame and starts a tween under its own owner and id. That one
    // first moves in the third frame, to 4 / 4 = 1.
    TweenManager::Delay(owner, "Move", 0.5F, false, {&listener, [this](Tween&) { Start({owner, "Move", 0, 4, 1}); }});
    Quarters(3);
    EXPECT_THAT(seen, ElementsAre(1));
}

} // namespace
} // namespace Tyrm_Framework
