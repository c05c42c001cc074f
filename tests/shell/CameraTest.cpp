/*
 * Moves the camera by touch and by direct calls, and checks where the view stops and which layers
 * it hides. Most tests share a scene in which an image over the whole canvas receives the drags,
 * while a button stands in the world behind it. Initialize gives the camera its layers, its focus
 * time and the bounds of its movement before a test begins. The last test uses the base fixture
 * and a scene of its own, because it needs another screen size.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "narrative/data/FocusSettings.h"
#include "restaurant/ZDGameManager.h"
#include "shell/ShellTest.h"
#include "shell/camera/CameraDrag.h"
#include "shell/camera/CameraMovementController.h"

namespace Zandoro {
namespace {

using namespace Engine;
using Kestrune::NarrativeEngine::FocusSettings;

class ShellCameraTest : public ShellTest {
protected:
    ShellCameraTest() {
        Open(R"(
- name: Camera
  tag: MainCamera
  components:
    Camera: {}
    CameraDrag: {eventsHandlerImage: /Canvas/Surface}
    CameraCulling: {mainCam: .}
    CameraMovementController: {main: /Guest, left: /Left}
- {name: Guest, components: {BoxCollider: {size: 4}, Button: {}}}
- {name: Left, at: [-18, 0]}
- {name: Root, components: {Orvik: {}}}
- name: Canvas
  components: {Canvas: {}}
  children: [{name: Surface, rect: {anchor: stretch}, components: {Image: {}}}]
)");
        camera = At("Camera")->Get<CameraDrag>();
        camera->Initialize(
            {.cullingMask = {"Default", "Props"}, .focusTime = 0.5F, .frontMoveBounds = {{0, 1}, {16.4F, 1}}});
        At("Guest")->Get<Button>()->onClick.Add(Tell("click"));
        Frame();
    }

    Ref<CameraDrag> camera;
};

TEST_F(ShellCameraTest, ATapPassesThroughTheSurfaceButADragMovesTheViewAndCoasts) {
    Tap({640, 360});
    Drag({640, 360}, {540, 300});
    // The finger moves 100 pixels to the left, which takes the view one unit to the right. Its 60
    // pixels of height change nothing, since both bounds lie at y 1.
    EXPECT_THAT(camera->Position(), IsAt(1, 1));
    Release({540, 300});
    Wait(2);
    EXPECT_GT(camera->Position().x, 1.3F);
    // One click, from the tap; the drag began at the same point and must not press the button.
    EXPECT_EQ(story, "click ");

    camera->SetPosition({99, 99});
    EXPECT_THAT(camera->Position(), IsAt(10, 1));
}

TEST_F(ShellCameraTest, AForbiddenDirectionDoesNotMoveIt) {
    camera->SetDraggableDirection(CameraDrag::DragDirection::Left);
    camera->Drag({-100, 0});
    camera->Drag({200, 0});
    camera->SetRestrictPositionInsideBounds(false);
    camera->Drag({200, 0});
    // The last drag alone has an effect: 200 pixels are two units, to -2. The first goes the
    // forbidden way, and the second is held at the left bound of 0.
    EXPECT_THAT(camera->Position(), IsAt(-2, 1));
}

TEST_F(ShellCameraTest, AFocusGlidesOnItsAxesAndIsUndone) {
    camera->SetFOV(50);
    // The target is {6, 6} plus the offset {2, 2}, but the bounds keep y at 1, so the glide ends
    // at {8, 1}. It takes its own time of one second, not the 0.5 of the camera data, and is thus
    // near x 4 halfway.
    camera->FocusSmoothly({6, 6}, FocusSettings{.useTimeFromCameraData = false, .time = 1, .positionOffset = {2, 2}},
                          true, Tell("there"));
    Wait(0.5);
    EXPECT_NEAR(camera->Position().x, 4, 0.3);
    Wait(0.6);
    EXPECT_THAT(camera->Position(), IsAt(8, 1));
    EXPECT_EQ(camera->FOV(), 50);
    // The focus counts as being processed even after the view has arrived, until it is reset.
    EXPECT_TRUE(camera->ProcessingFocus());

    camera->ResetToStateBeforeFocusSmoothly({}, Tell("back"));
    Wait(0.6);
    EXPECT_THAT(camera->Position(), IsAt(0, 1));
    EXPECT_FALSE(camera->ProcessingFocus() || camera->Moving());
    EXPECT_EQ(story, "there back ");
}

TEST_F(ShellCameraTest, ANewRoomMoveCancelsTheRunningOne) {
    using enum CameraMovementController::CameraPoints;
    const auto rooms = At("Camera")->Get<CameraMovementController>();
    rooms->ChangeCamerasPosition(Left, 2);
    Wait(1);
    // Left lies at -18, so after one of the two seconds the view is about halfway, at -9.
    EXPECT_NEAR(camera->Position().x, -9, 0.2);
    rooms->ChangeCamerasPosition(Center, 0);
    rooms->ChangeCamerasPosition(All, 0);
    // Long enough for the first move to have reached -18, had it gone on beneath the two later
    // ones.
    Wait(2);
    EXPECT_THAT(camera->Position(), IsAt(0, 0));
}

TEST_F(ShellCameraTest, TheKitchenFlipsTheRestaurantsLayers) {
    EXPECT_THAT(Camera::Main()->HiddenLayers(), testing::UnorderedElementsAre("Restaurant", "Characters"));
    ZDGameManager::OnGoToKitchen().Raise();
    // The event swaps the sets: the two hidden layers are shown and Props is hidden, while Default
    // stays visible both times.
    EXPECT_THAT(Camera::Main()->HiddenLayers(), testing::ElementsAre("Props"));
}

TEST_F(ShellTest, TheViewAndStagePointsFollowTheScreensShape) {
    // Set before the scene opens, so that the components start with this 4:3 shape and use the
    // short values. A size of 6 makes the view 12 units high and 16 wide, with its left edge at
    // -8; 25 percent of the width from there is -4.
    Screen::SetSize({1200, 900});
    Open(R"(
- name: Camera
  tag: MainCamera
  components:
    Camera: {}
    CameraBounds: {shortOrthoSize: 6, shortPositionY: 1, longOrthoSize: 3}
- {name: Point, at: [0, 2], components: {SetXPositionAspectRatioDependant: {screenRange: 25}}}
)");
    EXPECT_THAT(At("Camera")->Position(), IsAt(0, 1));
    EXPECT_THAT(At("Point")->Position(), IsAt(-4, 2));
}

} // namespace
} // namespace Zandoro
