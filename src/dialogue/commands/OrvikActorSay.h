#pragma once

#include "dialogue/commands/OrvikSay.h"
#include "engine/core/Event.h"
#include "flowchart/TypedVariable.h"
#include "narrative/Declarations.h"
#include "narrative/NStageController.h"

namespace Engine {
class Animator;
}

namespace Kestrune::Storyflow {

/// A line spoken by an actor who is on stage: it places, turns and poses them, and the box takes on their colour. With
/// autofill, the line's text key says who speaks, in which pose and with which face.
class OrvikActorSay final : public OrvikSay {
public:
    enum class CallActorMode { ManualId, ByVariable };
    enum class ActorAnimPlayType { ByTriggerName, ByStateName };
    enum class PointerSide { none, left, right, center };

    static constexpr std::string_view ActorEnter = "Move_In";
    static constexpr std::string_view ActorExit = "Move_Out";

    static void Describe(Engine::Type<OrvikActorSay>& type);
    static Engine::Event<>& OnActorSay();
    static const std::string& LastStoryName();
    static void SetLastStoryName(std::string name);

    std::string GetSummary() const override { return (autoFill ? "Auto " : "") + OrvikSay::GetSummary(); }
    void Validate(Engine::Problems& problems) const override;

private:
    using Actor = NarrativeEngine::NActorActivityController;
    using ScreenAlign = NarrativeEngine::ScreenAlign;

    void OnEnter() override;
    std::string LocalSayDialogName() const override;

    /// With autofill, the value that the line's text key has for this parameter.
    std::optional<std::string> Parameter(std::string_view name) const;
    std::optional<int> ActorId() const;
    void BringOnStage(Actor& actor);
    void Position(Actor& actor) const;
    void Animate(Actor& actor, Engine::Animator& animator);

    Engine::Routine ShowFace(Engine::Ref<Actor> actor);
    Engine::Routine SayLater(Engine::Ref<Actor> actor);
    Engine::Routine StyleDialog(Engine::Ref<Actor> actor);

    CallActorMode callActorMode = CallActorMode::ManualId;
    Engine::Ref<Flow::IntegerVariable> actorIdVariable;
    Engine::Ref<NarrativeEngine::NActivityData> actorActivity;
    bool autoFill = false;

    ActorAnimPlayType animType = ActorAnimPlayType::ByStateName;
    std::string animationName;
    std::string faceExpression;
    std::string animationTrigger;
    std::string faceExpressionTrigger;
    ActorAnimPlayType transitionCallType = ActorAnimPlayType::ByTriggerName;
    std::string transitionAnimation;

    ScreenAlign turnOrientation = ScreenAlign::None;
    ScreenAlign positionAlign = ScreenAlign::None;
    bool hideOther = false;
    bool enableActor = true;
    bool useScaleOverride = false;
    Engine::Vec2 scaleOverride{1, 1};
    Engine::Vec2 positionOffset;

    PointerSide triggerFeeling = PointerSide::none;
    bool waitForChange = true;
    float textWaitTime = 0;
    std::string customDialogName;
    Engine::Ref<Flow::StringVariable> defaultNameVariable;
    Engine::Ref<Flow::StringVariable> userNameVariable;

    bool actorHasOffset = false;
};

} // namespace Kestrune::Storyflow
