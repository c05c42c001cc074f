/*
 * Checks the screen wipe frame by frame, through the material's threshold, the order of words in
 * the story and whether the pointer is enabled.
 */
#include "engine/input/PointerSystem.h"
#include "shell/ShellTest.h"
#include "shell/TransitionController.h"
#include "shell/TransitionMaterial.h"

namespace Zandoro {
namespace {

using namespace Engine;

class TransitionTest : public ShellTest {
protected:
    TransitionTest() {
        Open("- {name: Wipe, components: {TransitionController: {}}}");
        wipe = At("Wipe")->Get<TransitionController>();
    }

    float Cover() const { return wipe->FadeMaterial()->threshold; }

    Ref<TransitionController> wipe;
};

TEST_F(TransitionTest, NoTapSlipsInBetweenACoverAndTheUncoverThatItStarts) {
    wipe->EndFadeIn.Add(Tell("covered"));
    wipe->FadeIn(0.75F, {this, [this] {
                             story += "callback ";
                             wipe->FadeOut(0.5F, Tell("clear"));
                         }});
    int frames = 0;
    do {
        Frame();
        ++frames;
    } while (!PointerSystem::IsEnabled() && frames < 200);
    // The fades take 0.75 + 0.5 = 1.25 s, or 75 frames. Had taps been enabled between them, the
    // loop would have stopped near frame 45.
    EXPECT_NEAR(frames, 75, 5);
    EXPECT_EQ(story, "covered callback clear ");
    EXPECT_EQ(Cover(), 0);
}

TEST_F(TransitionTest, AReplacedFadeNeverCallsBackAndNoDurationTakesOneStep) {
    wipe->FadeIn(1, Tell("replaced"));
    Wait(0.5);
    wipe->FadeOut(1);
    Frame();
    // The first fade was only halfway, yet the cover is nearly full: a fade out starts from 1.
    EXPECT_GT(Cover(), 0.9F);
    Wait(2);
    wipe->FadeIn(-1, Tell("instant"));
    Frame(2);
    EXPECT_EQ(Cover(), 1);
    EXPECT_EQ(story, "instant ");
}

} // namespace
} // namespace Zandoro
