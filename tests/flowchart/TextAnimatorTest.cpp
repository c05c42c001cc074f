#include "flowchart/text/TextAnimator.h"

#include "flowchart/Register.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using TextAnimatorTest = EngineTest;

bool Differ(const LetterPose& a, const LetterPose& b) {
    return a.offset != b.offset || a.scale != b.scale || a.degrees != b.degrees || a.color != b.color;
}

TEST_F(TextAnimatorTest, EachTagKeepsItsOwnLettersMoving) {
    Flow::RegisterFlowchartTypes();
    Open("- {name: Text, components: {Label: {}, TextAnimator: {}}}");
    const Ref<Label> label = At("Text")->Get<Label>();
    const auto pose = [&] {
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
        for (int sample = 0; sample < 5; ++sample) {
            Wait(0.15);
            moved = moved || Differ(pose()[0], first);
            EXPECT_FALSE(Differ(pose()[1], {})) << tag;
        }
        EXPECT_TRUE(moved) << tag;
    }
}

} // namespace
