/*
 * Sends flying images from a ParticleController to a target and checks their callbacks, their
 * places and their reuse. The controller sits on the camera, while its images become children of
 * Sky under the Hud canvas. Callbacks add a word to the story, so their order can be read from it.
 */
#include "engine/ui/Canvas.h"
#include "shell/ShellTest.h"
#include "shell/hud/ParticleController.h"

namespace Zandoro {
namespace {

using namespace Engine;

class FlyingParticleTest : public ShellTest {
protected:
    FlyingParticleTest() {
        Open(R"(
- name: Camera
  tag: MainCamera
  components:
    Camera: {}
    ParticleController: {particleTemplate: !template Services/FlyingImage, canvasRect: /Hud/Sky, particleTargets: [/Hud/Purse]}
- name: Hud
  components: {Canvas: {}}
  children: [{name: Sky}, {name: Purse, rect: {at: [-500, 300]}}]
)");
        particles = At("Camera")->Get<ParticleController>();
    }

    Ref<ParticleController> particles;
};

TEST_F(FlyingParticleTest, ABunchCallsBackOnArrivalAndItsImagesAreUsedAgain) {
    particles->TrySpawnBunchOnLayer(3, {1, 1}, {}, eParticleTarget::coins, 0.05F, Tell("last"), Tell("one"),
                                    Tell("off"), true, "Foreground");
    const Ref<Object> first = At("Hud/Sky")->Child(0);
    // The start {1, 1} is in world units: 100 pixels each from the middle of the screen, 640 and
    // 360, give 740 and 460.
    EXPECT_THAT(first->Position(), IsAt(740, 460));
    Wait(1);
    // Each image tells its departure and its arrival, but the third arrival tells last in place of
    // one.
    EXPECT_EQ(story, "off off off one one last ");
    EXPECT_NEAR(first->Position().y, 660, 20);

    particles->SpawnBunch(3, {}, {}, eParticleTarget::coins, 0.05F);
    Wait(1);
    // Still three children, so the second bunch took the images of the first. It names no layer,
    // and the reused image remains on Foreground.
    EXPECT_EQ(At("Hud/Sky")->ChildCount(), 3);
    EXPECT_EQ(first->Get<Canvas>()->SortingLayer(), SortingLayer::Foreground);
}

TEST_F(FlyingParticleTest, AHiddenCanvasStopsOnlyNewFlightsToItsCounters) {
    particles->SpawnParticle({}, {}, eParticleTarget::coins, Tell("early"));
    // Lets the first image get under way, so that the canvas is hidden in mid-flight; it still
    // arrives and calls back.
    Frame(5);
    At("Hud")->SetActive(false);
    particles->SpawnParticle({}, {}, eParticleTarget::coins, Tell("counter"));
    // The camera is not part of the Hud, so a flight to it is accepted and ends as usual.
    particles->SpawnParticle({}, {}, At("Camera"), Tell("object"));
    Wait(1);
    EXPECT_EQ(story, "early object ");
}

} // namespace
} // namespace Zandoro
