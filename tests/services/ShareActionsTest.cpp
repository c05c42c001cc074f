/*
 * Puts a recording share sheet in place of the platform's and drives SocialShareActions and
 * ShareManager from small scenes. The fixture installs the sheet before the test body opens its
 * scene. Each share is appended to a list, from which the tests read text, picture and file name.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "platform/Share.h"
#include "services/ShareManager.h"
#include "services/share/SocialShareActions.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zandoro {
namespace {

using namespace Engine;

struct Sheet final : Platform::Share {
    void ShareMedia(const Media& media, std::function<void(const std::string&)> done) override {
        shared.push_back(media);
        // Reports success within the call, so a share is complete when ShareMedia returns and no
        // frames are needed.
        done("Shared");
    }
    std::vector<Media> shared;
};

class ShareActions : public GameTest {
protected:
    Sheet& sheet = Platform::Share::Install<Sheet>();
};

TEST_F(ShareActions, RepeatTheLastShareAndNothingBeforeOne) {
    Open("- {name: Share, components: {SocialShareActions: {}}}");
    const Ref<SocialShareActions> actions = SocialShareActions::Instance();
    ASSERT_TRUE(actions);
    actions->ShareMedia();
    EXPECT_TRUE(sheet.shared.empty());

    actions->TryShareMedia("A fine day", "Come and eat", Bitmap({4, 3}, {200, 40, 40, 255}));
    actions->TryShareMedia("Busy", "Full house", Bitmap({2, 2}, {10, 200, 40, 255}));
    actions->ShareMedia();
    // Two shares and one repeat make three entries. Entry 2 must equal entry 1, the latest, and
    // not entry 0; the two pictures differ in size and colour so that their PNG data differ too.
    ASSERT_EQ(sheet.shared.size(), 3U);
    EXPECT_EQ(actions->Caption(), "Busy");
    EXPECT_EQ(sheet.shared[2].text, "Full house");
    EXPECT_EQ(sheet.shared[2].png, sheet.shared[1].png);
    EXPECT_NE(sheet.shared[2].png, sheet.shared[0].png);
    EXPECT_EQ(sheet.shared[2].fileName, "Image.png");
}

TEST_F(ShareActions, TheEndScreenShowsOneSetAndHidesTheOther) {
    Open(R"(
- name: Share
  components: {SocialShareActions: {ShareObjects: [Sharing], DisableShareObjects: [Done]}}
  children:
    - {name: Sharing}
    - {name: Done, active: false}
)");
    // The callback turns ShareObjects off and DisableShareObjects on. Done starts inactive so that
    // the change can be seen.
    SocialShareActions::Instance()->BFDScreenCallBack(Bitmap({1, 1}));
    EXPECT_FALSE(At("Share/Sharing")->IsActive());
    EXPECT_TRUE(At("Share/Done")->IsActive());
}

TEST_F(ShareActions, OfAPictureGivenToTheManagerCarryTheShareTextAlone) {
    Open(R"(
- name: Share
  components: {ShareManager: {mainScreenshot: /Share/Capture}}
  children: [{name: Capture, components: {BFDTakeScreenshotAndShare: {toShare: "#Tide"}}}]
)");
    Frame(1);
    Scenes::Find<ShareManager>()->ShareMediaDefaultMessage(Bitmap({2, 2}, {10, 200, 40, 255}), 3);
    ASSERT_EQ(sheet.shared.size(), 1U);
    // The text is the toShare of the object that mainScreenshot points at, with nothing added
    // before or after it.
    EXPECT_EQ(sheet.shared[0].text, "#Tide");
}

} // namespace
} // namespace Zandoro
