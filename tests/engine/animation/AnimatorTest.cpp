/*
 * Drives an Animator with controllers written in YAML and checks the poses, events and state
 * changes that follow. The fixture opens a balloon with a child Body; tests set triggers or bools,
 * let frames pass, and read the body's transform, the puppet's colour and its notes. Tracks work
 * over a resting pose that code may change meanwhile, so many expected values combine the two. The
 * last tests run the content check over faulty objects and controllers and look for its messages.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Checks.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Puppet final : public Component, public Animatable {
public:
    // Naming the field's kind as a controller parameter lets the content check report a trigger
    // that no animator listens for. Clip events call Note by its registered name.
    static void Describe(Type<Puppet>& type) {
        type.Field("trigger", &Puppet::trigger, AnimatorController::parameterName).Method("Note", &Puppet::Note);
    }

    // Alpha tracks reach the puppet's colour through this pointer.
    Fields AnimatedFields() override { return {.color = &color}; }
    void Note(const std::string& note) { notes.push_back(note); }

    std::string trigger;
    Color color;
    std::vector<std::string> notes;

private:
    // Sets the trigger from within an activation, so that a test can see whether a call made at
    // that moment still counts.
    void OnActivated() override {
        if (const Ref<Animator> animator = Owner().Get<Animator>()) {
            animator->SetTrigger(trigger);
        }
    }
};

// Counts the exits it is told of, which sets a state that was left apart from one that was dropped
// by a reset.
struct ExitCounter final : StateBehaviour {
    void OnStateLeft() override { ++exits; }
    int exits = 0;
};

// Enter lasts 0.2 s and goes on to Idle, which loops every 0.1 s with one beat in the middle of
// each round. Leave can be reached from any state and switches its own object off at 0.1 s. The
// Press layer scales the same Body, so the two layers have to mix; going back Up takes a blend of
// 0.1 s, while Down has none.
constexpr std::string_view balloon = R"(
asset: AnimatorController
any: {Exit: Leave}
states:
  Hidden: {on: {Enter: Enter}}
  Enter:
    behaviours: [ExitCounter]
    tracks:
      Body: {scale: [0: 0, 0.2: 1 linear], x: [0: 4, 0.2: 0 linear]}
      .: {alpha: 0.5}
    events: [0: Note begin, end: Note entered]
    next: Idle
  Idle:
    loop: true
    length: 0.1
    events: [0.05: Note beat]
  Leave:
    tracks: {.: {active: [0.1: false]}, Body: {rotation: 30}}
    events: [end: Note left]
layers:
  Press:
    states:
      Up: {blend: 0.1, on: {Pressed: Down}}
      Down: {tracks: {Body: {scale: 0.5}}, on: {not Pressed: Up}}
)";

/// Moves the body beside it when it is switched on, as game code may do from an activation that a clip makes.
class Nudger final : public Component {
public:
    static void Describe(Type<Nudger>& /*type*/) {}

private:
    void OnActivated() override { Owner().Parent()->FindChild("Body")->SetLocalPosition({100, 0}); }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The types are registered before the YAML that names them is opened.
        Register<Puppet, ExitCounter>();
        Write("Balloon.yaml", balloon);
        Open(R"(
- name: Balloon
  components: {Puppet: {}, Animator: {controller: Balloon}}
  children: [{name: Body, at: [10, 0], scale: [-2, 2]}])");
        object = At("Balloon");
        body = At("Balloon/Body");
        animator = object->Get<Animator>();
        puppet = object->Get<Puppet>();
    }

    Ref<Object> object;
    Ref<Object> body;
    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

TEST_F(AnimatorTest, TracksWorkFromTheAuthoredPoseAndReturnToIt) {
    animator->SetTrigger("Enter");
    application->Frame(0.1);
    // Halfway through Enter the x track gives 2, which is added to the authored 10, and the scale
    // track gives 0.5, which multiplies the authored -2 and keeps the mirroring.
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 12);
    EXPECT_FLOAT_EQ(body->LocalScale().x, -1);
    EXPECT_EQ(puppet->color.a, 0.5F);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5F);

    // The scale is set while a track is still driving it. Idle has no tracks, so once Enter is
    // over the body shows its resting values again, this one included.
    body->SetLocalScale({3, 3});
    Wait(0.2);
    EXPECT_EQ(body->LocalPosition().x, 10);
    EXPECT_EQ(body->LocalScale(), Vec2(3, 3)) << "what code has set is the new resting value";
    EXPECT_EQ(puppet->color.a, 1);
}

TEST_F(AnimatorTest, AHeldPoseTakesUpWhatCodeSetsWinsOverCodeThatItsActiveFlagsRunAndGlidesBack) {
    Register<Nudger>();
    Write("Held.yaml", R"(
asset: AnimatorController
states:
  Show: {tracks: {Arm: {active: true}, Body: {x: 5, scaleY: [0: 1, 0.2: 2], alpha: 0.5}}, on: {Hide: Hide}}
  Hide: {blend: 0.1}
)");
    Open(R"(
- name: Figure
  components: {Animator: {controller: Held}}
  children:
  - {name: Arm, active: false, components: {Nudger: {}}}
  - {name: Body, at: [10, 0], components: {Puppet: {}}})");
    const Ref<Object> figure = At("Figure");
    const Ref<Object> held = At("Figure/Body");
    // Applying this pose switches Arm on, whose Nudger at once moves Body to 100. The pose must
    // still come out as 10 + 5 = 15.
    Frame();
    EXPECT_TRUE(At("Figure/Arm")->IsActive());
    EXPECT_EQ(held->LocalPosition().x, 15) << "the pose is made over what the body rested at before the arm moved it";

    Wait(0.5);
    held->SetLocalPosition({20, 0});
    held->Get<Puppet>()->color.a = 0.2F;
    Frame();
    EXPECT_EQ(held->LocalPosition().x, 25) << "a track that holds one value lays it over what code has set since";
    EXPECT_EQ(held->LocalScale().y, 2);
    // Alpha replaces the resting value, where x is added to it and scale multiplies it: the
    // colour's own 0.2 stays hidden until the pose is let go.
    EXPECT_EQ(held->Get<Puppet>()->color.a, 0.5F);

    figure->Get<Animator>()->SetTrigger("Hide");
    // Hide blends in over 0.1 s, so after a single frame the body is still between the held 25 and
    // the resting 20.
    Frame();
    EXPECT_GT(held->LocalPosition().x, 20) << "it glides back";
    EXPECT_LT(held->LocalPosition().x, 25);
    Wait(0.2);
    EXPECT_EQ(held->LocalPosition().x, 20);
    EXPECT_EQ(held->LocalScale().y, 1);
    EXPECT_EQ(held->Get<Puppet>()->color.a, 0.2F);
}

TEST_F(AnimatorTest, EventsComeExactlyOnceAcrossALongFrame) {
    animator->Play("Enter");
    application->Frame(0.1);
    animator->Play("Enter");
    // Playing the state that already runs does not restart it, so 0.42 s have passed in all. Enter
    // ends at 0.2, and the other 0.22 s in Idle pass the beats at 0.05 and 0.15. A restart would
    // give a second begin and one beat fewer.
    application->Frame(0.32);
    EXPECT_THAT(puppet->notes, ElementsAre("begin", "entered", "beat", "beat"));
}

TEST_F(AnimatorTest, LayersMixByWeightAndBlendBack) {
    animator->SetBool("Pressed", true);
    // Poses the object without letting time pass; Down has no blend, so its scale of 0.5 shows at
    // once as 2 * 0.5 = 1.
    animator->Pose();
    EXPECT_EQ(body->LocalScale().y, 1);
    animator->SetLayerWeight(1, 0.5F);
    Frame();
    EXPECT_EQ(body->LocalScale().y, 1.5F);
    animator->SetBool("Pressed", false);
    // Half of the 0.1 s blend has passed, so the scale is midway between 1.5, the layer at half
    // weight, and the resting 2.
    application->Frame(0.05);
    EXPECT_FLOAT_EQ(body->LocalScale().y, 1.75F);
    Wait(0.1);
    EXPECT_EQ(body->LocalScale().y, 2);
}

TEST_F(AnimatorTest, AWayOutIsTakenOnTheFrameThatItsConditionsHoldHoweverLongTheStateHasWaited) {
    Wait(1);
    animator->SetTrigger("Enter");
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Enter");
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the way out at the clip's end, after the trigger was used";
    // The Press layer changes state on its own while the first layer stays in Idle.
    for (const bool pressed : {true, false, true}) {
        Wait(0.5);
        animator->SetBool("Pressed", pressed);
        Frame();
        EXPECT_EQ(animator->CurrentState(1), pressed ? "Down" : "Up");
    }
    Wait(0.5);
    animator->SetTrigger("Exit");
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Leave") << "from any state";
}

TEST_F(AnimatorTest, AClipMayDeactivateItsObjectWhichResetsTheAnimator) {
    animator->SetBool("Pressed", true);
    // Both triggers are set, but the way out from any state wins over the one in Hidden: Leave
    // runs, and no note from Enter appears.
    animator->SetTrigger("Exit");
    animator->SetTrigger("Enter");
    Wait(0.3);
    EXPECT_FALSE(object->IsActive());
    EXPECT_THAT(puppet->notes, ElementsAre("left"));
    EXPECT_EQ(body->LocalRotation(), 0);

    // Neither call made while the object is off outlasts the reset, so the first layer starts in
    // Hidden. The bool set earlier does survive, which takes the Press layer to Down.
    animator->SetTrigger("Exit");
    animator->Play("Idle");
    object->SetActive(true);
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_EQ(animator->CurrentState(1), "Down");
}

TEST_F(AnimatorTest, ACallFromAnyActivationCountsAndIsPosedBeforeDrawing) {
    object->SetActive(false);
    puppet->trigger = "Enter";
    object->SetActive(true);
    // No frame has passed since the activation, so this call must pose Enter at time 0, where the
    // scale is 0. Otherwise the body would be drawn at full size first.
    Animator::PoseChanged();
    EXPECT_EQ(body->LocalScale().y, 0);
}

TEST_F(AnimatorTest, BehavioursBelongToOneAnimatorAndAreNotToldOfAReset) {
    const Ref<Animator> twin = Instantiate(animator);
    // The twin goes on with Enter after being switched off and on, and later leaves it for Idle.
    // The first animator falls back to Hidden, and its behaviour hears nothing of that.
    twin->SetKeepsState(true);
    for (const Ref<Animator>& each : {animator, twin}) {
        each->Play("Enter");
        Frame();
        each->Owner().SetActive(false);
        each->Owner().SetActive(true);
    }
    Wait(0.3);
    EXPECT_EQ(animator->Behaviours<ExitCounter>()[0]->exits, 0);
    EXPECT_EQ(twin->Behaviours<ExitCounter>()[0]->exits, 1);
}

TEST_F(AnimatorTest, TheCheckNamesWhatAnObjectLacks) {
    // This object has neither a Body nor a Puppet, so the child, the event method and the target
    // of the alpha track are all missing.
    Write("Bare.yaml", "components: {Animator: {controller: Balloon}}");
    Write("Typo.yaml", "{components: {Animator: {controller: Balloon}, Puppet: {trigger: Entre}}}");
    NewRun();
    const auto lines = Checks::Run().Lines();
    for (const char* message : {"/Bare has no child Body", "/Bare has no method Note",
                                "/Bare has nothing for this track", "no animator listens for Entre"}) {
        EXPECT_THAT(lines, Contains(HasSubstr(message)));
    }
}

TEST_F(AnimatorTest, MistakesInAControllerAreReported) {
    const std::pair<const char*, const char*> cases[]{
        {"{next: Nowhere}", "there is no state Nowhere"},
        {"{tracks: {.: {wobble: 1}}}", "wobble cannot be animated"},
        {"{tracks: {.: {x: [1: 0, 0.5: 1]}}}", "times must rise"},
        {"{tracks: {.: {x: [0: 0, 1: 1 wonky]}}}", "perhaps an easing"},
    };
    for (const auto& [state, message] : cases) {
        // Each fragment becomes the sole state of a fresh controller, so the message can come from
        // that mistake alone.
        Write("Bad.yaml", std::string("{asset: AnimatorController, states: {Only: ") + state + "}}");
        NewRun();
        EXPECT_THAT(Checks::Run().ToString(), HasSubstr(message));
    }
}

} // namespace
