/*
 * Moves one camera in three ways: by the player's drags, by coasting after them, and by jumps or
 * glides onto a target and back. All of them end in SetPosition, which applies the bounds. While a
 * glide runs, drags are refused and coasting pauses. Initialize has to run after OnCreated, which
 * fetches the camera. A focus first remembers the present place, so that a reset can return to it.
 */
#include "shell/camera/CameraDrag.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "narrative/NActivityController.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "narrative/data/NActivityData.h"
#include "shell/camera/CameraDragSurface.h"
#include "tyrm/TweenManager.h"

namespace Kestrune::Cameras::Drag {

using namespace Engine;
using namespace Tyrm_Framework;

namespace {

/// In world units a second.
constexpr float slowestCoasting = 1;
/// How quickly the remembered velocity follows the finger's, per second.
constexpr float velocityFollowing = 10;
// Multiplied into decelerationRate: the default 0.135 becomes 0.0135, the share of the velocity
// that is left after a second.
constexpr float decelerationScale = 0.1F;
// A pose whose field of view is smaller than this, in either sign, keeps the present one.
constexpr float smallestFov = 0.1F;
constexpr float fullTurn = 360;

} // namespace

void CameraDrag::Describe(Type<CameraDrag>& type) {
    type.Field("eventsHandlerImage", &CameraDrag::eventsHandlerImage)
        .Field("restrictPositionInsideBounds", &CameraDrag::restrictPositionInsideBounds)
        .Field("inertia", &CameraDrag::inertia)
        .Field("decelerationRate", &CameraDrag::decelerationRate)
        .Field("settings", &CameraDrag::settings)
        .State("draggableDirection", &CameraDrag::draggableDirection)
        .State("position", &CameraDrag::Position)
        .State("moving", &CameraDrag::moving);
}

void CameraDrag::OnCreated() {
    camera = Owner().Get<Camera>();
    if (eventsHandlerImage) {
        eventsHandlerImage->GetOrAdd<CameraDragSurface>()->SetCamera(this);
    }
    // Replaces the member's default of All: without a surface, TakesDrags stays false until a
    // direction is set.
    draggableDirection = eventsHandlerImage ? DragDirection::All : DragDirection::None;
    Zandoro::Orvik::SetCameraDrag(this);
}

// The order matters. Settings and camera come first, because SetPosition works out its bounds from
// both. The running glide is stopped before the new pose is set, or its next step would overwrite
// it, and the velocity is cleared so that the camera does not coast off in the new scene.
void CameraDrag::Initialize(const CameraSettings& sceneSettings) {
    settings = sceneSettings;
    settings.ApplyTo(*camera);
    Owner().SetDepth(settings.position.z);
    StopMoving();
    SetProcessingFocus(false);
    velocity = {};
    SetRotation(settings.rotation);
    SetPosition({GetPositionFromActivity(), settings.position.y});
}

float CameraDrag::GetPositionFromActivity() const {
    const auto scene = NarrativeEngine::NSceneManager::CurrentScene();
    return scene && scene->FocusedActivity() ? scene->FocusedActivity()->Owner().Position().x : settings.position.x;
}

void CameraDrag::SetRestrictPositionInsideBounds(bool value) {
    restrictPositionInsideBounds = value;
    if (!value) {
        draggableDirection = DragDirection::None;
    }
}

Vec2 CameraDrag::Position() const {
    return Owner().Position();
}

// The bounds are worked out afresh, since the window can be resized at any time.
void CameraDrag::SetPosition(Vec2 value) {
    // Dragging, coasting and gliding all come through here, so Position() may afterwards differ
    // from the value asked for.
    Owner().SetPosition(restrictPositionInsideBounds
                            ? CameraSettings::GetClampedPosition(settings.GetBoundsForCamera(*camera), value)
                            : value);
}

float CameraDrag::Rotation() const {
    return Owner().LocalRotation();
}

void CameraDrag::SetRotation(float degrees) {
    Owner().SetLocalRotation(degrees);
}

float CameraDrag::FOV() const {
    return camera->FieldOfView();
}

void CameraDrag::SetFOV(float degrees) {
    camera->SetFieldOfView(degrees);
}

void CameraDrag::BeginDrag() {
    if (TakesDrags()) {
        positionBeforeBeginDrag = Position();
        dragging = true;
        onDrag.Raise();
    }
}

void CameraDrag::Drag(Vec2 delta) {
    // Each comparison counts as 1 or 0 and blanks the locked axis: with Vertical, (30, 10) becomes
    // (0, 10).
    delta *= Vec2(settings.draggableAxis != DragAxis::Vertical, settings.draggableAxis != DragAxis::Horizontal);
    if (TakesDrags() && !Forbids(delta)) {
        // Turns pixels into world units: 108 pixels on a view 1080 pixels and 10 units high make 1
        // unit. It is subtracted, so the camera goes against the finger and the scene follows it.
        SetPosition(Position() - delta * camera->ViewSize() / camera->PixelSize());
        onDrag.Raise();
    }
}

bool CameraDrag::Forbids(Vec2 delta) const {
    using enum DragDirection;
    // With Left, a delta x of 5 passes and -5 is refused. A refused step is dropped whole, its
    // other axis too. All and None match nothing here; None is dealt with in TakesDrags.
    return (draggableDirection == Left && delta.x < 0) || (draggableDirection == Right && delta.x > 0) ||
           (draggableDirection == Up && delta.y < 0) || (draggableDirection == Down && delta.y > 0);
}

void CameraDrag::OnLateFrame() {
    // Unscaled, so the camera does not depend on the game's time scale. The check below also keeps
    // a zero frame time out of the division.
    const float seconds = Time::UnscaledDelta();
    if (moving || seconds <= 0) {
        return;
    }
    if (!dragging) {
        Coast(seconds);
    } else if (inertia) {
        // Measured from the place actually reached, so pushing against the bounds lets the
        // velocity fade. A frame of 0.02 s that moved 0.1 units reads as 5 units a second, and a
        // fifth of the difference is taken over: from 0 to 1. Without inertia the velocity stays 0
        // and nothing coasts.
        velocity = Lerp(velocity, (Position() - previousPosition) / seconds, seconds * velocityFollowing);
    }
    previousPosition = Position();
}

void CameraDrag::Coast(float seconds) {
    // A power of the time, so the slowing does not depend on the frame rate. At the default rate,
    // 10 units a second fall to about 1.16 in half a second.
    velocity *= std::pow(decelerationRate * decelerationScale, seconds);
    // Works on each axis alone: (3, 0.5) becomes (3, 0). The power above never reaches 0 by
    // itself, so the camera would creep on.
    velocity *= glm::step(slowestCoasting, glm::abs(velocity));
    if (velocity != Vec2(0)) {
        SetPosition(Position() + velocity * seconds);
    }
}

void CameraDrag::SetProcessingFocus(bool value) {
    // Only a real change is logged; setting the same value again is silent.
    if (std::exchange(processingFocus, value) != value) {
        Log::Error("Processing Focus Changed to {}", value);
    }
}

Vec2 CameraDrag::ValidateTargetPosition(FocusAxis axes, Vec2 target, Vec2 current) {
    // The Z flag has no effect here, as the position is flat.
    return {HasFlags(axes, FocusAxis::X) ? target.x : current.x, HasFlags(axes, FocusAxis::Y) ? target.y : current.y};
}

void CameraDrag::Focus(const Activity& activity, bool modifyProcessing) {
    Focus(Remember(activity), activity.Owner().Position(), modifyProcessing);
}

void CameraDrag::Focus(const FocusSettings& focus, Vec2 target, bool modifyProcessing) {
    DoMove(BeginFocus(focus, target, modifyProcessing));
}

void CameraDrag::FocusSmoothly(const Activity& activity, bool modifyProcessing, Callback<> onFinish) {
    const FocusSettings& focus = Remember(activity);
    GlideTo(BeginFocus(focus, activity.Owner().Position(), modifyProcessing), focus, std::move(onFinish));
}

void CameraDrag::FocusSmoothly(Vec2 target, const FocusSettings& focus, bool modifyProcessing, Callback<> onFinish) {
    Pose pose = BeginFocus(focus, target, modifyProcessing);
    // Replaces the absolute value from BeginFocus: at a present 60, a setting of 10 glides to 50,
    // and 0 stays at 60.
    pose.fov = FOV() - focus.fov;
    GlideTo(pose, focus, std::move(onFinish));
}

const CameraDrag::FocusSettings& CameraDrag::Remember(const Activity& activity) {
    const FocusSettings& focus = activity.Data()->FocusSettings();
    lastResetAxes = focus.positionResetAxis;
    return focus;
}

CameraDrag::Pose CameraDrag::BeginFocus(const FocusSettings& focus, Vec2 target, bool modifyProcessing) {
    // Must come before the move, or a reset would lead back to the target. A second focus before a
    // reset overwrites the remembered place with the one it starts from.
    UpdateStateToCurrentState();
    if (modifyProcessing) {
        SetProcessingFocus(true);
    }
    return {ValidateTargetPosition(focus.positionAxis, target + focus.PositionOffset(), Position()), focus.Rotation().z,
            focus.fov};
}

void CameraDrag::GlideTo(const Pose& target, const FocusSettings& focus, Callback<> onFinish) {
    // The settings' own curve is used only if the flag is off and there is one; otherwise the
    // named easing applies. The lambda keeps copies of both, since it is called after this method
    // has returned.
    const auto curve = focus.useTimeCurveModifierFromCameraData ? std::nullopt : focus.TimeCurveModifier();
    const auto ease = [curve, easing = focus.TimeEaseModifier()](float t) {
        return curve ? curve->At(t) : EasingCurves::GetEaseValue(easing, t);
    };
    DoMoveSmoothly(target, focus.Time(), ease, std::move(onFinish));
    // Set after the call, because DoMoveSmoothly begins with StopMoving, which clears this flag.
    // The smooth reset sets its own flag last for the same reason.
    focusing = true;
}

CameraDrag::Pose CameraDrag::PoseBeforeFocus(std::optional<FocusAxis> resetAxes) const {
    // Only the position is remembered from before the focus; rotation and field of view return to
    // the scene's settings.
    return {ValidateTargetPosition(resetAxes.value_or(lastResetAxes), positionBeforeFocus, Position()),
            settings.rotation, settings.fov};
}

void CameraDrag::ResetToStateBeforeFocus(std::optional<FocusAxis> resetAxes) {
    SetProcessingFocus(false);
    DoMove(PoseBeforeFocus(resetAxes));
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(std::optional<FocusAxis> resetAxes, Callback<> onFinish) {
    const auto ease = [curve = settings.focusTimeEaseModifier](float t) {
        return EasingCurves::GetEaseValue(curve, t);
    };
    const auto finish = [this, onFinish = std::move(onFinish)] {
        // Cleared before the caller's callback, which therefore already sees the focus as ended.
        // Until then the focus still counts during the way back.
        SetProcessingFocus(false);
        onFinish();
    };
    DoMoveSmoothly(PoseBeforeFocus(resetAxes), settings.focusTime, ease, {this, finish});
    resettingFocus = true;
}

void CameraDrag::Take(const Pose& pose) {
    // The field of view goes first, since SetPosition works out the bounds from the camera as it
    // is at that moment.
    if (std::abs(pose.fov) >= smallestFov) {
        SetFOV(pose.fov);
    }
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void CameraDrag::DoMove(const Pose& target) {
    StopMoving();
    Take(target);
}

void CameraDrag::DoMoveSmoothly(Pose target, float seconds, Ease ease, Callback<> onFinish) {
    StopMoving();
    // After StopMoving, which would clear it. From here on drags are refused.
    moving = true;
    const Pose start{Position(), Rotation(), FOV()};
    // The remainder picks the shorter turn: from 350 to 10 degrees the difference of -340 becomes
    // 20, so the camera turns on through 360. A field of view next to 0 gives no change.
    const Pose way{target.position - start.position, std::remainder(target.rotation - start.rotation, fullTurn),
                   std::abs(target.fov) < smallestFov ? 0 : target.fov - start.fov};
    const auto step = [this, start, way, ease = std::move(ease)](Tween& tween) {
        const float t = ease(tween.Value());
        // Reckoned from the start each time and not from the last step, so rounding and clamping
        // on the way do not add up.
        Take({start.position + way.position * t, start.rotation + way.rotation * t, start.fov + way.fov * t});
    };
    const auto finish = [this, onFinish = std::move(onFinish)](Tween& /*tween*/) {
        // Cleared before the callback, so that it can start another glide without having that
        // one's flags wiped.
        moving = focusing = resettingFocus = false;
        onFinish();
    };
    // The tween itself runs evenly from 0 to 1; the easing is applied in the step.
    smoothMovementTween = TweenManager::Create({Owner(), "MoveSmoothly", 0, 1, seconds}, Easings::All::Linear,
                                               {this, step}, {this, finish});
}

void CameraDrag::StopMoving() {
    if (smoothMovementTween) {
        smoothMovementTween->Stop(Tween::StopAction::DoNothing);
    }
    // Needed here as well as at a glide's end, or one that is cut short would leave drags refused.
    // The focus in effect is left as it is.
    moving = focusing = resettingFocus = false;
}

} // namespace Kestrune::Cameras::Drag
