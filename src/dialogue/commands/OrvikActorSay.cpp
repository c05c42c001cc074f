/*
 * On entry the command looks up the actor for its line, brings them on stage, and only then starts
 * the wait after which the inherited OrvikSay::OnEnter shows the text. Staging places the actor,
 * sends off whoever stands on the same point, and starts pose and face, with ShowFace finishing
 * the job at the end of the frame. The actor's character replaces the command's own, so dialog and
 * name follow the actor. State shared across the run holds the event, the last story name, and
 * whether a first entrance has already been made.
 */
#include "dialogue/commands/OrvikActorSay.h"

#include "dialogue/dialogs/OrvikSayDialog.h"
#include "dialogue/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Numbers.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "flowchart/Character.h"
#include "flowchart/Flowchart.h"
#include "narrative/NGameManager.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "narrative/actors/NActorActivityController.h"
#include "narrative/data/NActivityData.h"
#include "narrative/data/NActivityDatabase.h"

#include <fmt/core.h>

namespace Kestrune::Storyflow {
namespace {

using Engine::Ref;
using Engine::Vec2;
using namespace NarrativeEngine;

/// Where the run's first actor waits out the frame in which their face is not yet on.
const Vec2 outOfSight{100, 100};
// WeighFace sets these animator layers together: to 0 before a new pose starts, and back to 1 at
// the end of that frame.
constexpr int faceLayers[]{1, 2};
/// Lets the narrator's card go before somebody answers it.
constexpr float narratorPause = 0.5F;

// Shared by all commands of this type. Once ShowFace has set actorPositionSet, no later entrance
// is moved out of sight.
struct State {
    Engine::Event<> onActorSay;
    std::string currentStoryName;
    bool actorPositionSet = false;
};

Engine::RunLocal<State> state;

void WeighFace(Engine::Animator& animator, float weight) {
    for (const int layer : faceLayers) {
        animator.SetLayerWeight(layer, weight);
    }
}

void Move(Engine::Object& object, Vec2 offset) {
    object.SetPosition(object.Position() + offset);
}

// Switches the others off at once, without an exit animation. Like SendOffActorsAt it uses the
// current scene unchecked, which holds because OnEnter reaches BringOnStage only when there is
// one.
void HideActorsOtherThan(const NActorActivityController& speaker) {
    for (const Ref<NActivityController>& controller : NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
        if (const auto other = controller.As<NActorActivityController>();
            other && other != &speaker && other->Data()->Type() == NActivityType::Actor) {
            other->Owner().SetActive(false);
        }
    }
}

/// Two speakers never share a point of the stage: whoever still stands where this one comes in steps off, as when
/// one dialogue follows another without a pause in which its cast could leave.
void SendOffActorsAt(const NActorActivityController& speaker) {
    constexpr float samePoint = 0.5F;
    for (const Ref<NActivityController>& controller : NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
        // Inactive actors are passed over, and so are controllers whose data is of another type
        // than Actor. With the speaker at (2, 0), an actor at (2.3, 0) is 0.3 away and leaves,
        // while one at (2.5, 0) stays, since the comparison is strict.
        if (const auto other = controller.As<NActorActivityController>();
            other && other != &speaker && other->Data()->Type() == NActivityType::Actor &&
            other->Owner().IsActiveInHierarchy() &&
            glm::distance(other->Owner().Position(), speaker.Owner().Position()) < samePoint) {
            other->DoFadeAnimation(NActorActivityController::exitState);
        }
    }
}

} // namespace

void OrvikActorSay::Describe(Engine::Type<OrvikActorSay>& type) {
    using Engine::AnimatorController;
    type.Base<OrvikSay>()
        .Field("callActorMode", &OrvikActorSay::callActorMode)
        .Field("actorIdVariable", &OrvikActorSay::actorIdVariable)
        .Field("actorActivity", &OrvikActorSay::actorActivity)
        .Field("autoFill", &OrvikActorSay::autoFill)
        .Field("animType", &OrvikActorSay::animType)
        .Field("animationName", &OrvikActorSay::animationName, AnimatorController::stateName)
        .Field("faceExpression", &OrvikActorSay::faceExpression, AnimatorController::stateName)
        .Field("animationTrigger", &OrvikActorSay::animationTrigger, AnimatorController::parameterName)
        .Field("faceExpressionTrigger", &OrvikActorSay::faceExpressionTrigger, AnimatorController::parameterName)
        .Field("transitionCallType", &OrvikActorSay::transitionCallType)
        .Field("transitionAnimation", &OrvikActorSay::transitionAnimation, AnimatorController::stateName)
        .Field("turnOrientation", &OrvikActorSay::turnOrientation)
        .Field("positionAlign", &OrvikActorSay::positionAlign)
        .Field("hideOther", &OrvikActorSay::hideOther)
        .Field("enableActor", &OrvikActorSay::enableActor)
        .Field("useScaleOverride", &OrvikActorSay::useScaleOverride)
        .Field("scaleOverride", &OrvikActorSay::scaleOverride)
        .Field("positionOffset", &OrvikActorSay::positionOffset)
        .Field("triggerFeeling", &OrvikActorSay::triggerFeeling)
        .Field("waitForChange", &OrvikActorSay::waitForChange)
        .Field("textWaitTime", &OrvikActorSay::textWaitTime)
        .Field("customDialogName", &OrvikActorSay::customDialogName, Flow::Character::sayDialogName)
        .Field("defaultNameVariable", &OrvikActorSay::defaultNameVariable)
        .Field("userNameVariable", &OrvikActorSay::userNameVariable);
}

Engine::Event<>& OrvikActorSay::OnActorSay() {
    return state->onActorSay;
}

const std::string& OrvikActorSay::LastStoryName() {
    return state->currentStoryName;
}

void OrvikActorSay::SetLastStoryName(std::string name) {
    state->currentStoryName = std::move(name);
}

void OrvikActorSay::Validate(Engine::Problems& problems) const {
    OrvikSay::Validate(problems);
    // An integer variable may supply the id while the game runs, so a missing id counts as a
    // mistake only when no variable is set.
    if (autoFill && !actorIdVariable && !ActorId()) {
        problems.Add(Origin(), "the ActorID of this line's text names no activity");
    }
    for (const std::string_view name : {"POSE", "EMOTION"}) {
        // Without autofill Parameter returns nothing, so only names written in the text key are
        // tested here.
        const std::optional<std::string> value = Parameter(name);
        if (const std::string mistake = value ? Engine::AnimatorController::TestStateName(*value) : "";
            !mistake.empty()) {
            problems.Add(Origin(), mistake);
        }
    }
}

void OrvikActorSay::OnEnter() {
    // Each step depends on the one before: without an id no scene is asked for, and without a
    // scene no actor. The line is spoken all the same, only with nobody staged for it.
    const std::optional<int> id = callActorMode == CallActorMode::ManualId ? ActorId() : std::nullopt;
    const Ref<NSceneController> scene = id ? NSceneManager::CurrentScene() : nullptr;
    const Ref<Actor> actor = scene ? scene->GetGeneratedActivityControllerById(*id).As<Actor>() : nullptr;
    if (actor) {
        BringOnStage(*actor);
    }
    // This must follow BringOnStage, which may replace the character that the say routine uses to
    // choose the dialog.
    StartWaiting(SayLater(actor));
    state->onActorSay.Raise();
}

// OrvikSay::OnEnter opens the dialog named here. A custom name does not change
// ActiveSayDialogName, so it has no part in the narrator's pause.
std::string OrvikActorSay::LocalSayDialogName() const {
    return customDialogName.empty() ? OrvikSay::LocalSayDialogName() : customDialogName;
}

// Takes what stands between "{%" and the last closing brace of that row, then has Localization
// pick out the named parameter. For "{%abc}" start is 0 and end is 5, so 3 characters from
// position 2 are passed on: "abc".
std::optional<std::string> OrvikActorSay::Parameter(std::string_view name) const {
    constexpr std::string_view opening = "{%";
    const std::size_t start = storyText.find(opening);
    if (!autoFill || start == std::string::npos) {
        return std::nullopt;
    }
    // Only the row in which the key starts counts, so that a line of variants takes its actor from the first.
    const std::string_view row = std::string_view(storyText).substr(0, storyText.find('\n', start));
    const std::size_t end = row.rfind('}');
    // A brace that stands only before the key, as in "} {%abc", does not close it. Without this
    // check the length below would wrap around.
    if (end == std::string_view::npos || end < start + opening.size()) {
        return std::nullopt;
    }
    return Localization::GetCommand(row.substr(start + opening.size(), end - start - opening.size()), name);
}

// An ActorID in the text comes first, provided the database knows it. The activity set on the
// command counts only without autofill; the variable is the last resort in both modes, and its
// value is not checked against the database here.
std::optional<int> OrvikActorSay::ActorId() const {
    if (const auto id = Engine::Numbers::ParseInt(Parameter("ActorID").value_or(""));
        id && NActivityDatabase::GetActivityById(*id)) {
        return id;
    }
    if (!autoFill && actorActivity) {
        return actorActivity->Id();
    }
    return actorIdVariable ? std::optional(actorIdVariable->Value()) : std::nullopt;
}

void OrvikActorSay::BringOnStage(Actor& actor) {
    actor.Owner().SetActive(enableActor);
    if (!transitionAnimation.empty()) {
        // The second argument is built from flowchart and block, such as
        // "Intro:Start-CharacterEnter" for block Start in flowchart Intro.
        actor.DoFadeAnimation(transitionAnimation, fmt::format("{}:{}-CharacterEnter", GetFlowchart().Owner().Name(),
                                                               ParentBlock().BlockName()));
    }
    if (actor.Character()) {
        // OrvikSay reads this field when it chooses the dialog and fills the line, so an actor's
        // character overrides the one set on the command. An actor without one leaves it as it is.
        character = actor.Character();
    }
    Position(actor);
    // The order matters: the comparison needs the speaker's new place, which Position has just
    // set, and Animate may then move them far out of sight, where nobody would be found to share
    // their point.
    SendOffActorsAt(actor);
    if (const Ref<Engine::Animator> animator = actor.CharacterAnimator()) {
        Animate(actor, *animator);
    }
    if (hideOther) {
        HideActorsOtherThan(actor);
    }
}

// The scale is settled in steps: the current one, then the turn, then the stage point, and last
// the override, which replaces them all. Without a stage point the actor keeps their place, and
// positionOffset counts from there.
void OrvikActorSay::Position(Actor& actor) const {
    Engine::Object& body = actor.Owner();
    const Ref<NStageController> stage = positionAlign == ScreenAlign::None ? nullptr : NGameManager::StageController();
    Vec2 scale = body.LocalScale();
    if (turnOrientation == ScreenAlign::Left || turnOrientation == ScreenAlign::Right) {
        // The original scale faces left. For an original of (2, 2), Right gives (-2, 2); any other
        // setting than Left or Right keeps the current facing.
        scale = actor.OriginalScale() * Vec2(turnOrientation == ScreenAlign::Left ? 1 : -1, 1);
    }
    if (stage) {
        body.SetPosition(stage->GetStagePosition(positionAlign));
        const Vec2 ofPoint = stage->GetStagePositionScale(positionAlign);
        // From the original size, or every line on one point would scale the actor once more.
        const Vec2 own = glm::abs(actor.OriginalScale()) * glm::sign(scale);
        // With an original of (2, 2), a turn to the right and a point scale of (0.5, 0.5), own is
        // (-2, 2) and the result (-1, 1). A point with absolute scale uses (0.5, 0.5) alone.
        scale = stage->IsPointUsingAbsoluteScale(positionAlign) ? ofPoint : ofPoint * own;
    }
    body.SetLocalScale(useScaleOverride ? scaleOverride : scale);
    Move(body, positionOffset);
}

void OrvikActorSay::Animate(Actor& actor, Engine::Animator& animator) {
    // A transition counts as an entrance unless its name contains "Out": "Move_In" does,
    // "Move_Out" does not.
    const bool enters = !transitionAnimation.empty() && transitionAnimation.find("Out") == std::string::npos;
    if (enters && !actorHasOffset && !state->actorPositionSet) {
        Move(actor.Owner(), outOfSight);
        actorHasOffset = true;
    }
    WeighFace(animator, 0);
    if (animType == ActorAnimPlayType::ByTriggerName) {
        animator.SetTrigger(animationTrigger);
        animator.SetTrigger(faceExpressionTrigger);
    } else {
        // A pose or an emotion in the text key goes before the command's own state name, each
        // independently of the other. The trigger mode above does not look at the key.
        animator.Play(Parameter("POSE").value_or(animationName));
        animator.Play(Parameter("EMOTION").value_or(faceExpression));
    }
    StartRoutine(ShowFace(actor));
}

Engine::Routine OrvikActorSay::ShowFace(Ref<Actor> actor) {
    co_await Engine::EndOfFrame();
    // Animate always passes an actor, so this covers one who is gone by the end of the frame.
    // Clearing the flag lets a later entrance be moved out of sight, as actorPositionSet is still
    // unset.
    if (!actor) {
        actorHasOffset = false;
        co_return;
    }
    WeighFace(*actor->CharacterAnimator(), 1);
    // The shift is undone relative to the present position: an actor placed at (2, 0) waits at
    // (102, 100) and comes back to (2, 0). The exchange clears the flag, so it is undone only
    // once.
    if (std::exchange(actorHasOffset, false)) {
        Move(actor->Owner(), -outOfSight);
        state->actorPositionSet = true;
    }
}

Engine::Routine OrvikActorSay::SayLater(Ref<Actor> actor) {
    // This reads the name before OrvikSay::OnEnter can change it, so it is the dialog asked for
    // earlier that decides. After a narrator, a textWaitTime of 0.25 makes 0.75 seconds in all.
    if (ActiveSayDialogName().find("Narrator") != std::string::npos) {
        co_await Engine::Seconds(narratorPause);
    }
    co_await Engine::Seconds(textWaitTime);
    OrvikSay::OnEnter();
    StartRoutine(StyleDialog(actor));
}

Engine::Routine OrvikActorSay::StyleDialog(Ref<Actor> actor) {
    if (waitForChange) {
        co_await Engine::NextFrame();
    }
    const Ref<OrvikSayDialog> dialog = Engine::Scenes::Find<OrvikSayDialog>();
    if (!dialog) {
        co_return;
    }
    // With no actor the dialog receives an empty colour, so that it is told about this line too.
    dialog->SetNameBackgroundColor(actor ? std::optional(actor->CharacterNarrativeColor()) : std::nullopt);
    dialog->SetDialogSide(Engine::EnumName(triggerFeeling));
    // A user name that is filled in wins; otherwise the default variable's value is set, even when
    // it is empty. With neither variable the name is left alone.
    if (userNameVariable && !userNameVariable->Value().empty()) {
        dialog->SetCharacterName(userNameVariable->Value());
    } else if (defaultNameVariable) {
        dialog->SetCharacterName(defaultNameVariable->Value());
    }
}

} // namespace Kestrune::Storyflow
