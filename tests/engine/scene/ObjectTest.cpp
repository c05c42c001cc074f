/*
 * Checks the life of scene objects, from creation through frames to destruction, along with
 * copying, scene loading, saving and events. Most tests set something off and compare the notes
 * that witnesses left, in order. Taking the notes empties the list, so an expectation covers what
 * happened since the last taking. Reactions tied to a note let a test act in the middle of a
 * callback, which is where the harder cases lie.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Witness.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Objects = WitnessTest;

TEST_F(Objects, AreCreatedInFileOrderAndStartInStartOrder) {
    Open(R"(
- {name: A, components: {Witness: {startOrder: 1}}, children: [{name: B, components: {Witness: }}]}
- {name: Hidden, active: false, components: {Witness: }}
- {name: Off, components: {Witness: {enabled: false}}}
)");
    // An object is created and switched on before its child's turn comes. Hidden gets no callback
    // while inactive, and the disabled Off is created but not switched on.
    EXPECT_THAT(Witness::Take(), ElementsAre("A.created", "A.on", "B.created", "B.on", "Off.created"));
    Frame(2);
    // Starting waits for the first frame. There the start order counts: B with the default goes
    // before A with 1, although A was created first.
    EXPECT_THAT(Witness::Take(), ElementsAre("B.started", "A.started"));
    // The frame that starts a component also calls its OnFrame, so two frames make two visits.
    EXPECT_EQ(WitnessAt("A")->visits, 2);
    EXPECT_EQ(WitnessAt("Off")->visits, 0);

    // The first activation creates Hidden belatedly. It is off again before the next frame, so it
    // is not started.
    At("Hidden")->SetActive(true);
    At("Hidden")->SetActive(false);
    WitnessAt("Off")->SetEnabled(true);
    Frame();
    EXPECT_THAT(Witness::Take(), ElementsAre("Hidden.created", "Hidden.on", "Hidden.off", "Off.on", "Off.started"));
    WitnessAt("Off")->SetEnabled(false);
    EXPECT_THAT(Witness::Take(), ElementsAre("Off.off"));
}

namespace {

/// Acts only in the test below, as hooks last for the whole process.
void NoteTheLoadHook() {
    // The name is what limits the hook: in a scene without a Hooked object it does nothing.
    if (const Ref<Object> hooked = Scenes::FindByName("Hooked")) {
        hooked->Get<Witness>()->Note("hook");
    }
}

/// Notes the steps of a frame, each once however often it comes.
class Stepper final : public Component {
public:
    static void Note(std::string step) {
        // Compares with the last entry alone, so several fixed steps in a row, or two steppers in
        // the same step, leave one note. A step that comes back after a different one is noted
        // again.
        if (steps->empty() || steps->back() != step) {
            steps->push_back(std::move(step));
        }
    }
    static std::vector<std::string> Take() { return std::exchange(*steps, {}); }

    // Runs to its first wait without a note, so the two notes mark the places in a frame where the
    // two waits resume.
    Routine NoteRoutineSteps() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end of frame");
    }

private:
    void OnStarted() override { Note("start"); }
    void OnFixedStep() override { Note("fixed step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late frame"); }
    void OnDestroyed() override { Note("freeing"); }

    // Shared by all steppers, so the steps of different objects fall into one sequence.
    inline static RunLocal<std::vector<std::string>> steps;
};

} // namespace

TEST_F(Objects, AFrameRunsItsStepsInOrder) {
    OpenFamily();
    At("A")->Add<Stepper>();
    // Gets the first stepper started and out of the way, so that the notes compared below come
    // from a single frame.
    Frame();
    Stepper::Take();
    // Each object supplies a part of the expected list: the routine on A its two notes, the new
    // stepper on B the start, and the one on C, destroyed before it could start, the freeing.
    At("A")->Get<Stepper>()->StartRoutine(At("A")->Get<Stepper>()->NoteRoutineSteps());
    At("A/B")->Add<Stepper>();
    Destroy(At("A/C")->Add<Stepper>()->Owner());
    // The frame is long enough for a fixed step, and the function passed in is called where
    // drawing takes place.
    application->Frame(0.05, [] { Stepper::Note("drawing"); });
    EXPECT_THAT(Stepper::Take(), ElementsAre("start", "fixed step", "frame", "routine", "late frame", "drawing",
                                             "end of frame", "freeing"));
}

TEST_F(Objects, LoadHooksComeBetweenTheFirstScenesCreationAndItsStart) {
    Scenes::AddLoadHook(NoteTheLoadHook);
    // A search made while the scene is being created finds what is still to be created.
    Witness::When("Hooked.created", [] { EXPECT_TRUE(Scenes::FindByName("Later")); });
    Open("- {name: Hooked, components: {Witness: }}\n- {name: Later, components: {Witness: }}");
    Frame();
    // The hook's note comes after both objects are created and switched on, and before either is
    // started.
    EXPECT_THAT(Witness::Take(), ElementsAre("Hooked.created", "Hooked.on", "Later.created", "Later.on", "Hooked.hook",
                                             "Hooked.started", "Later.started"));
}

TEST_F(Objects, ActivationSkipsWhatAnEarlierCallbackDeactivated) {
    OpenFamily();
    At("A")->SetActive(false);
    Witness::Take();
    Witness::When("A.on", [] {
        // The whole tree already counts as active while A's callback runs, although C has not had
        // its own callback yet.
        EXPECT_TRUE(At("A/C")->IsActiveInHierarchy());
        At("A/B")->SetActive(false);
    });
    At("A")->SetActive(true);
    // B was switched off before its turn, so it gets neither an on nor an off.
    EXPECT_THAT(Witness::Take(), ElementsAre("A.on", "C.on"));
}

TEST_F(Objects, DestroyedOnesVanishAtOnceButCanBeFollowedUntilTheFrameEnds) {
    OpenFamily();
    const Ref<Witness> b = WitnessAt("A/B");
    Destroy(b->Owner());
    // Neither the second Destroy nor the activation after it has any effect, so a single off is
    // noted.
    Destroy(b->Owner());
    b->Owner().SetActive(true);

    EXPECT_THAT(Witness::Take(), ElementsAre("B.off"));
    // The reference tests false at once, yet following it still reaches B until the frame ends.
    // After that, following it throws.
    EXPECT_FALSE(b);
    EXPECT_EQ(b->Owner().Name(), "B");
    EXPECT_EQ(At("A")->ChildCount(), 1);
    // A and C remain; B is not found even when inactive objects are included.
    EXPECT_EQ(Scenes::FindAll<Witness>(Include::Inactive).Count(), 2);
    Frame();
    EXPECT_THAT(Witness::Take(), ElementsAre("B.destroyed"));
    EXPECT_THROW(b->Visit(), std::logic_error);
}

TEST_F(Objects, AnyCallbackMayDestroyItsObjectOrAnAncestor) {
    for (const std::string moment : {"B.created", "B.on", "B.started", "B.off", "B.destroyed"}) {
        for (const std::string victim : {"A", "A/B"}) {
            NewRun();
            Witness::When(moment,
                          [&] { Destroy(Scenes::FindByName(victim.substr(victim.size() - 1), Include::Inactive)); });
            Open("- {name: A, components: {Witness: }, children: [{name: B, components: {Witness: }}]}");
            Frame();
            // Brings about B.off and B.destroyed for the runs that wait for them. In other runs B
            // may be gone by now.
            Destroy(At("A/B"));
            Frame();
            // However the destructions overlap, B must be told of its end exactly once.
            EXPECT_EQ(std::ranges::count(Witness::Take(), "B.destroyed"), 1) << moment << " destroys " << victim;
        }
    }
}

TEST_F(Objects, AFaultEndsOneCallAndNamesItsObject) {
    OpenFamily();
    // Following a reference that was never set faults inside B's callback. The note was written
    // before the reaction ran, so B.off is still listed, and C still gets its turn.
    Witness::When("B.off", [] { Ref<Witness>()->Visit(); });
    At("A")->SetActive(false);
    EXPECT_THAT(Witness::Take(), ElementsAre("A.off", "B.off", "C.off"));
    EXPECT_THAT(TakeFaults(), ElementsAre("/A/B (Witness): followed a Ref<Witness> that was never set"));
}

TEST_F(Objects, ACopyTakesWhatWasAuthoredAndItsInnerReferencesFollowIt) {
    Open(R"(
- name: A
  components:
    Witness: {number: 7, friends: [B, /Outside], onPoke: [{on: B, call: Witness.Note, with: poked}]}
  children: [{name: B, at: [1, 2], components: {Witness: }}]
- {name: Outside, components: {Witness: }}
)");
    Frame();
    const Ref<Witness> original = WitnessAt("A");
    // Added by code and not written in the scene, so the copy must not have it.
    original->onPoke.Add(&*original, &Witness::Visit);
    At("A/B")->Add<Witness>()->SetEnabled(false);

    const Ref<Witness> copy = Instantiate(original);
    EXPECT_EQ(copy->number, 7);
    // B lies inside the copied tree, so the copy's friend is its own B. Outside does not, and
    // stays the same object.
    EXPECT_THAT(copy->friends, ElementsAre(WitnessAt("A(Clone)/B"), WitnessAt("Outside")));
    EXPECT_EQ(At("A(Clone)/B")->Position(), Vec2(1, 2));
    EXPECT_FALSE(At("A(Clone)/B")->GetAll<Witness>()[1]->IsEnabled());

    // Both children are called B; the new name tells in the note which of them the copy's event
    // reached.
    At("A(Clone)/B")->SetName("Twin");
    Witness::Take();
    copy->onPoke.Raise();
    EXPECT_THAT(Witness::Take(), ElementsAre("Twin.poked"));
    // The original's one visit comes from the frame above. The copy's 0 shows that neither this
    // count nor the added handler came along.
    EXPECT_EQ(copy->visits, 0);
    EXPECT_EQ(original->visits, 1);
}

TEST_F(Objects, RectanglesFollowTheirParentAndReparentingKeepsTheWorldPlace) {
    Open(R"(
- name: Screen
  rect: {size: [1000, 600]}
  children:
    - {name: Corner, rect: {anchor: bottom-right, at: [-150, 64], size: [252, 84]}}
    - {name: Bar, rect: {anchor: stretch-top, pivot: top, size: [0, 40], margin: [10, 0, 30, 0]}}
- {name: Mirror, at: [5, 0], scale: [-2, 2]}
)");
    // Screen spans -500 to 500 and -300 to 300. The margins of 10 and 30 give -490 and 470, and a
    // height of 40 hanging from the top gives 260 to 300.
    EXPECT_EQ(At("Screen/Bar")->WorldRect(), (Rect{{-490, 260}, {470, 300}}));
    At("Screen")->SetSize({2000, 600});
    const Ref<Object> corner = At("Screen/Corner");
    // The wider screen has its bottom right at (1000, -300), and adding (-150, 64) gives (850,
    // -236).
    EXPECT_EQ(corner->Position(), Vec2(850, -236));

    const Rect before = corner->WorldRect();
    corner->SetParent(At("Mirror"));
    EXPECT_EQ(corner->WorldRect(), before);
    // To keep a world scale of 1 under a parent scaled by (-2, 2), the local scale becomes 1 / -2
    // and 1 / 2.
    EXPECT_EQ(corner->LocalScale(), Vec2(-0.5, 0.5));
}

TEST_F(Objects, ScenesLoadHeldMergeAndReplace) {
    Write("Scenes/SceneList.yaml", "{asset: SceneList, scenes: [Test, Next]}");
    Write("Scenes/Next.yaml", "- {name: N, components: {Witness: }}");
    OpenFamily();
    const auto load = Scenes::Load(1, Scenes::Mode::Additive);
    // While activation is held back, progress stops at 0.9 however many frames pass, and nothing
    // in the scene is created.
    load->allowActivation = false;
    Frame(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    EXPECT_THAT(Witness::Take(), IsEmpty());
    load->allowActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    Scenes::Merge(0, 1);
    EXPECT_EQ(Scenes::OpenCount(), 1);
    EXPECT_TRUE(At("A/B"));

    // The reference is kept because the second load brings another N, so a search by name would
    // not tell whether this one survived.
    const Ref<Object> lasting = At("N");
    lasting->KeepAcrossScenes();
    Scenes::Load("Next");
    Frame(2);
    EXPECT_FALSE(At("A"));
    EXPECT_TRUE(lasting);
}

TEST_F(Objects, TheSaveIsWrittenAfterEveryHandlerOfAPauseOrQuit) {
    Open("- {name: A, components: {Witness: }}\n- {name: B, components: {Witness: }}");
    Witness::Take();
    Application::Saving().Add(&*WitnessAt("A"), [] { WitnessAt("A")->Note("saved"); });
    application->Minimize();
    // Blur comes before pause, and a save follows once both objects have handled each of them.
    EXPECT_THAT(Witness::Take(), ElementsAre("A.blur", "B.blur", "A.saved", "A.pause", "B.pause", "A.saved"));
    application->Restore();
    application->FallBehind();
    application->Shutdown();
    EXPECT_THAT(Witness::Take(),
                ElementsAre("A.resume", "B.resume", "A.focus", "B.focus", "A.saved", "A.quit", "B.quit", "A.saved"));
}

using Events = WitnessTest;

TEST_F(Events, RunOverASnapshotAndHandlersDieWithTheirOwners) {
    OpenFamily();
    Witness* a = &*WitnessAt("A");
    Witness* b = &*WitnessAt("A/B");
    Witness* c = &*WitnessAt("A/C");
    Event<std::string> event;
    // B is added twice on purpose and is called twice for one raise.
    for (Witness* listener : {a, b, b, c}) {
        event.Add(listener, &Witness::Note);
    }
    // Runs in the middle of the first raise. That raise goes on over its snapshot: B is still
    // called twice though one entry was removed, and A's new entry has to wait. C is skipped
    // because it was destroyed, and the exception ends A's handler alone.
    Witness::When("A.first", [&] {
        event.Remove(b, &Witness::Note);
        event.Add(a, &Witness::Note);
        Destroy(c->Owner());
        throw std::runtime_error("clumsy");
    });
    event.Raise("first");
    EXPECT_THAT(Witness::Take(), ElementsAre("A.first", "C.off", "B.first", "B.first"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("clumsy")));
    event.Raise("second");
    // Removing took out one of B's two entries, and A's second entry went to the end.
    EXPECT_THAT(Witness::Take(), ElementsAre("A.second", "B.second", "A.second"));
}

TEST_F(Events, AOneShotCallbackCanSetTheNextAndARelayPassesResultsOn) {
    const Tracked owner;
    Callback<> once;
    // Firing has to empty the callback before its function runs; emptied afterwards, the one set
    // from inside would be lost. The second firing sets nothing, so the callback ends up empty.
    once = {&owner, [&] { once = {&owner, [] {}}; }};
    once.Fire();
    EXPECT_TRUE(once);
    once.Fire();
    EXPECT_FALSE(once);

    Relay<int> price;
    price.Add(&owner, [](int value) { return value + 1; });
    price.Add(&owner, [](int value) { return value * 10; });
    // The result of one handler goes into the next in the order of adding: 2 + 1 = 3, then 3 * 10
    // = 30. The other order would give 21.
    EXPECT_EQ(price.Raise(2), 30);
}
