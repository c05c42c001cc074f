/*
 * Checks the letter poses that a Flow::TextAnimator works out for the parsed text of the Label
 * beside it. Both tests open a scene with the two components, set the label's text and let
 * PoseLetters fill a vector holding one LetterPose for each visible letter. One follows the poses
 * as time passes, the other as the number of typed letters grows.
 */
#include "flowchart/text/TextAnimator.h"

#include "flowchart/Register.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using TextAnimatorTest = EngineTest;

// Compares exactly, without a tolerance. Against {} it asks whether a letter is at rest.
bool Differ(const LetterPose& a, const LetterPose& b) {
    return a.offset != b.offset || a.scale != b.scale || a.degrees != b.degrees || a.color != b.color;
}

TEST_F(TextAnimatorTest, EachTagKeepsItsOwnLettersMoving) {
    Flow::RegisterFlowchartTypes();
    Open("- {name: Text, components: {Label: {}, TextAnimator: {}}}");
    const Ref<Label> label = At("Text")->Get<Label>();
    const auto pose = [&] {
        // Fresh default poses for each sample, so nothing carries over from the one before.
        std::vector<LetterPose> poses(2);
        At("Text")->Get<Flow::TextAnimator>()->PoseLetters(label->Parsed(), poses);
        return poses;
    };
    for (const std::string tag :
         {"pend", "dangle", "fade", "rainb", "rot", "bounce", "slide", "swing", "wave", "incr", "shake", "wiggle"}) {
        label->SetText("<" + tag + ">a</" + tag + ">b");
        EXPECT_EQ(label->PlainText(), "ab");
        const LetterPose first = pose()[0];
        bool moved = false;
        // Five samples over 0.75 s, so an effect that happens to pass through its first pose at
        // one of them still counts as moved.
        for (int sample = 0; sample < 5; ++sample) {
            Wait(0.15);
            moved = moved || Differ(pose()[0], first);
            EXPECT_FALSE(Differ(pose()[1], {})) << tag;
        }
        EXPECT_TRUE(moved) << tag;
    }
}

TEST_F(TextAnimatorTest, ALetterBeingTypedComesInNoLargerThanItself) {
    Flow::RegisterFlowchartTypes();
    Open("- {name: Text, components: {Label: {}, TextAnimator: {}}}");
    const Ref<Label> label = At("Text")->Get<Label>();
    label->SetText("dodo");
    const Ref<Flow::TextAnimator> animator = At("Text")->Get<Flow::TextAnimator>();
    for (const float typed : {0.0F, 1.5F, 2.0F, 3.9F}) {
        animator->SetTypedUpTo(typed);
        std::vector<LetterPose> poses(4);
        animator->PoseLetters(label->Parsed(), poses);
        for (const LetterPose& pose : poses) {
            EXPECT_LE(pose.scale.x, 1) << typed;
            EXPECT_LE(pose.scale.y, 1) << typed;
        }
        // The newest letter is still on its way in; one well behind it has settled.
        const auto newest = static_cast<size_t>(typed);
        // The cast cuts 3.9 down to letter 3, which leaves letter 0 three places behind and
        // settled.
        EXPECT_LT(poses[newest].color.a, 1) << typed;
        if (newest >= 3) {
            EXPECT_FALSE(Differ(poses[0], {})) << typed;
        }
    }
}

} // namespace
