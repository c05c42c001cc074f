#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/camera/CameraSettings.h"

namespace Tyrm_Framework {
class Tween;
}

namespace Kestrune::NarrativeEngine {
class NActivityController;
struct FocusSettings;
} // namespace Kestrune::NarrativeEngine

namespace Kestrune::Cameras::Drag {

/// The camera that the player drags along the restaurant, and that coasts on when let go. It can also move onto an
/// activity or a point, and back. Without a drag surface it stays where it is put.
class CameraDrag final : public Engine::Component {
public:
    enum class DragDirection { Left, Right, Up, Down, All, None };
    enum class FocusAxis { Nothing = 0, X = 1, Y = 2, Z = 4, Everything = 7 };

    using Activity = NarrativeEngine::NActivityController;
    using FocusSettings = NarrativeEngine::FocusSettings;

    static void Describe(Engine::Type<CameraDrag>& type);
    /// The target on the flagged axes, and the current position on the others.
    static Engine::Vec2 ValidateTargetPosition(FocusAxis axes, Engine::Vec2 target, Engine::Vec2 current);

    /// For each restaurant that is loaded. Ends any smooth move and any focus.
    void Initialize(const CameraSettings& sceneSettings);
    const CameraSettings& Settings() const { return settings; }

    bool RestrictPositionInsideBounds() const { return restrictPositionInsideBounds; }
    /// Turning it off also ends dragging, until a direction is set again.
    void SetRestrictPositionInsideBounds(bool value);
    void SetDraggableDirection(DragDirection direction) { draggableDirection = direction; }

    Engine::Vec2 Position() const;
    /// Kept inside the bounds while they restrict it.
    void SetPosition(Engine::Vec2 value);
    float Rotation() const;
    void SetRotation(float degrees);
    float FOV() const;
    void SetFOV(float degrees);

    bool Dragging() const { return dragging && draggableDirection != DragDirection::None; }
    Engine::Vec2 PositionBeforeBeginDrag() const { return positionBeforeBeginDrag; }
    Engine::Vec2 MoveDistanceSinceBeginDrag() const { return glm::abs(Position() - positionBeforeBeginDrag); }

    // For the drag surface.
    void BeginDrag();
    /// By so many screen pixels.
    void Drag(Engine::Vec2 delta);
    void EndDrag() { dragging = false; }

    /// Whether a smooth move runs, and which.
    bool Moving() const { return moving; }
    bool Focusing() const { return focusing; }
    bool ResettingFocus() const { return resettingFocus; }
    /// Whether a focus is in effect.
    bool ProcessingFocus() const { return processingFocus; }
    void SetProcessingFocus(bool value);

    // With `modifyProcessing`, the focus counts as being in effect until it is reset.
    void Focus(const Activity& activity, bool modifyProcessing = true);
    void Focus(const FocusSettings& focus, Engine::Vec2 target, bool modifyProcessing = true);
    void FocusSmoothly(const Activity& activity, bool modifyProcessing = true, Engine::Callback<> onFinish = {});
    /// Here the settings' field of view is taken off the present one.
    void FocusSmoothly(Engine::Vec2 target, const FocusSettings& focus, bool modifyProcessing = true,
                       Engine::Callback<> onFinish = {});

    /// Makes the present place the one that a reset returns to.
    void UpdateStateToCurrentState() { positionBeforeFocus = Position(); }
    void Setup() { UpdateStateToCurrentState(); }
    /// Without axes: those of the activity that was focused last, or else all.
    void ResetToStateBeforeFocus(std::optional<FocusAxis> resetAxes = {});
    void ResetToStateBeforeFocusSmoothly(std::optional<FocusAxis> resetAxes = {}, Engine::Callback<> onFinish = {});
    void ResetStateWithoutMove() { SetProcessingFocus(false); }

    /// The x of the scene's focused activity, or else that of the settings.
    float GetPositionFromActivity() const;

    /// Raised when a drag starts, and at each of its steps.
    Engine::Event<> onDrag;

private:
    struct Pose {
        Engine::Vec2 position;
        float rotation = 0;
        /// Next to 0 stands for the present one.
        float fov = 0;
    };
    using Ease = std::function<float(float)>;

    void OnCreated() override;
    void OnLateFrame() override;
    bool TakesDrags() const { return !moving && draggableDirection != DragDirection::None; }
    bool Forbids(Engine::Vec2 delta) const;
    void Coast(float seconds);

    const FocusSettings& Remember(const Activity& activity);
    Pose BeginFocus(const FocusSettings& focus, Engine::Vec2 target, bool modifyProcessing);
    void GlideTo(const Pose& target, const FocusSettings& focus, Engine::Callback<> onFinish);
    Pose PoseBeforeFocus(std::optional<FocusAxis> resetAxes) const;
    void Take(const Pose& pose);
    void DoMove(const Pose& target);
    void DoMoveSmoothly(Pose target, float seconds, Ease ease, Engine::Callback<> onFinish);
    void StopMoving();

    Engine::Ref<Engine::Object> eventsHandlerImage;
    bool restrictPositionInsideBounds = true;
    bool inertia = true;
    float decelerationRate = 0.135F;
    CameraSettings settings;

    Engine::Ref<Engine::Camera> camera;
    DragDirection draggableDirection = DragDirection::All;
    bool dragging = false;
    /// In world units a second.
    Engine::Vec2 velocity;
    Engine::Vec2 previousPosition;
    Engine::Vec2 positionBeforeBeginDrag;

    std::shared_ptr<Tyrm_Framework::Tween> smoothMovementTween;
    bool moving = false;
    bool focusing = false;
    bool resettingFocus = false;
    bool processingFocus = false;
    Engine::Vec2 positionBeforeFocus;
    FocusAxis lastResetAxes = FocusAxis::Everything;
};

} // namespace Kestrune::Cameras::Drag

namespace Zandoro {
using Kestrune::Cameras::Drag::CameraDrag;
}
