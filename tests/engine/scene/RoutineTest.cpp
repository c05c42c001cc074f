/*
 * Checks when routines resume after a wait and what ends them early. Small coroutines leave notes
 * before and after their waits, and the tests run a set number of frames and compare the notes. A
 * routine runs at once up to its first wait, so its first note is there before any frame has
 * passed.
 */
#include "engine/core/Time.h"
#include "engine/scene/Witness.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Routines = WitnessTest;

// Both parameters are taken by value, since the coroutine outlives the call that made it and a
// reference to a temporary would dangle.
Routine NoteAround(Ref<Witness> witness, Wait wait) {
    witness->Note("before");
    co_await wait;
    witness->Note("after");
    // One more wait, so that a routine ended at the note above can be told from one that went on.
    co_await NextFrame();
    witness->Note("end");
}

Routine Nest(Ref<Witness> witness, Routine inner) {
    co_await std::move(inner);
    witness->Note("outer");
}

Routine Join(Ref<Witness> witness, RoutineHandle other) {
    // Waits through a handle for a routine that was started on its own, while Nest takes its inner
    // routine over.
    co_await other;
    witness->Note("joined");
}

struct Counter final : Component {
    // The count lives outside the component, because the test reads it after the component has
    // been destroyed.
    Routine Count(int* ticks) {
        for (;; ++*ticks) {
            co_await NextFrame();
        }
    }
};

TEST_F(Routines, EachWaitLastsItsTime) {
    // At half speed, 0.3 seconds of game time last 0.6 real ones: 36 frames against the 18 of real
    // time. Opening the family takes one frame, so a frame count of 6 is five frames away.
    const struct {
        Engine::Wait wait;
        int frames;
    } cases[] = {
        {Seconds(0), 1},   {Seconds(0.3F), 36}, {RealSeconds(0.3F), 18},
        {EndOfFrame(), 1}, {FixedStep(), 2},    {Until([] { return Time::FrameCount() == 6; }), 5},
    };
    for (const auto& [wait, frames] : cases) {
        NewRun();
        Time::SetScale(0.5F);
        OpenFamily();
        WitnessAt("A")->StartRoutine(NoteAround(WitnessAt("A"), wait));
        // One frame short of the time there must be no second note, and the next frame must bring
        // it, so a wait that is too short fails as well as one that is too long. For a wait of one
        // frame this runs none.
        Frame(frames - 1);
        EXPECT_THAT(Witness::Take(), ElementsAre("A.before")) << frames;
        Frame();
        EXPECT_THAT(Witness::Take(), ElementsAre("A.after")) << frames;
    }
}

TEST_F(Routines, EndForGoodWithTheirObjectButNotWithADisabledComponent) {
    OpenFamily();
    const Ref<Witness> b = WitnessAt("A/B");
    const RoutineHandle handle = b->StartRoutine(Nest(b, NoteAround(b, Seconds(1))));
    b->SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());
    // Disabling the component left the routine running; switching off the parent ends it, and
    // switching it on again does not bring it back. A routine started in between does not run at
    // all.
    At("A")->SetActive(false);
    EXPECT_FALSE(b->StartRoutine(NoteAround(b, NextFrame())).IsRunning());
    At("A")->SetActive(true);
    Witness::Take();
    // Longer than the routine's wait of 1 second, so one that had survived would have left a note.
    Wait(2);
    EXPECT_THAT(Witness::Take(), IsEmpty());
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void()> endings[] = {
        [] { WitnessAt("A/B")->StopAllRoutines(); },
        [] { At("A/B")->SetActive(false); },
        [] { Destroy(At("A/B")); },
        [] { Destroy(At("A")); },
    };
    for (const auto& ending : endings) {
        // The first moment falls inside StartRoutine, the second in a later frame when the routine
        // is resumed.
        for (const char* moment : {"B.before", "B.after"}) {
            NewRun();
            OpenFamily();
            const Ref<Witness> b = WitnessAt("A/B");
            Witness::When(moment, ending);
            b->StartRoutine(Nest(b, NoteAround(b, NextFrame())));
            // Enough for an undisturbed routine to reach its last notes, so their absence shows
            // that it ended.
            Frame(3);
            const auto notes = Witness::Take();
            EXPECT_EQ(std::ranges::count(notes, "B.end") + std::ranges::count(notes, "B.outer"), 0);
        }
    }
}

TEST_F(Routines, AWaitForAnotherEndsWhenThatOneFinishesFaultsOrIsStopped) {
    OpenFamily();
    const Ref<Witness> a = WitnessAt("A");
    a->StartRoutine(Nest(a, NoteAround(a, NextFrame())));
    Frame(2);
    // The outer routine goes on in the same frame in which the inner one finishes.
    EXPECT_THAT(Witness::Take(), ElementsAre("A.before", "A.after", "A.end", "A.outer"));

    // Taking the front of an empty list faults. The inner routine ends without its last note, and
    // the outer one resumes all the same.
    Witness::When("A.after", [] { List<int>().front(); });
    a->StartRoutine(Nest(a, NoteAround(a, NextFrame())));
    Frame(2);
    EXPECT_THAT(Witness::Take(), ElementsAre("A.before", "A.after", "A.outer"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("index 0 in a list of 0")));

    const RoutineHandle slow = a->StartRoutine(NoteAround(a, Seconds(100)));
    a->StartRoutine(Join(a, slow));
    slow.Stop();
    Frame();
    EXPECT_THAT(Witness::Take(), ElementsAre("A.before", "A.joined"));
}

TEST_F(Routines, AMethodEndsWithItsThisWhereverItWasStarted) {
    OpenFamily();
    int ticks = 0;
    // Started on C, but the method belongs to a component on B. Switching B off leaves it running
    // for two ticks; destroying B ends it, and the last two frames add none.
    WitnessAt("A/C")->StartRoutine(At("A/B")->Add<Counter>()->Count(&ticks));
    At("A/B")->SetActive(false);
    Frame(2);
    Destroy(At("A/B"));
    Frame(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, DelayedCallsOutlastDeactivationUnlessCancelled) {
    OpenFamily();
    At("A")->SetActive(false);
    for (const char* path : {"A/B", "A/C"}) {
        // Opening the family already counted one visit. With A switched off, frames add no more,
        // so a visit now comes from the delayed call.
        WitnessAt(path)->visits = 0;
        WitnessAt(path)->CallLater(0.5F, "Visit");
    }
    WitnessAt("A/C")->CancelDelayedCalls();
    Wait(1);
    EXPECT_EQ(WitnessAt("A/B")->visits, 1);
    EXPECT_EQ(WitnessAt("A/C")->visits, 0);
}

} // namespace
