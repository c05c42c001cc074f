/*
 * Runs small shell components against one scene that the fixture writes and opens before each
 * test. The tests call component methods directly or send the Escape key through Input, then read
 * object activity, image colour, animator state or the log. Messages from the scene's start are
 * already in the log when a test body begins, so two tests only look for them there.
 */
#include "dialogue/localization/Localization.h"
#include "economy/daily/ToolDailyRewardsManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/components/EnableDisableObject.h"
#include "shell/components/HideShowGO.h"
#include "shell/components/LanguageButton.h"
#include "shell/components/OverrideSpriteGeometry.h"
#include "shell/popups/CurtainObject.h"
#include "shell/startup/OrvikManager.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

using namespace Engine;

class SmallComponents : public GameTest {
protected:
    SmallComponents() {
        // Written before the scene opens, because Cloth names this controller. The states are
        // empty, as the tests read only their names.
        Write("Animations/Drape.yaml", "{asset: AnimatorController, states: {Away: {}, Enter: {}, Exit: {}}}");
        Open(R"(
- name: Kit
  components:
    HideShowGO: {goToHideOnEscape: /Panel}
    EnableDisableObject: {objectToChange: /Panel}
- {name: Panel}
- name: Spanish
  components: {Image: {}, Button: {}, LanguageButton: {language: es, isActive: "#00ff00", notActive: "#ff0000"}}
- name: Curtain
  components: {CurtainObject: {}}
  children: [{name: Cloth, components: {Animator: {controller: Animations/Drape}}}]
- name: Shape
  components: {OverrideSpriteGeometry: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 3]}}
- name: Managers
  components: {ToolDailyRewardsManager: {}, OrvikManager: {}}
)");
        // Open only creates the objects; this frame starts them.
        Frame();
    }

    // Press and release each get a frame, so a second call in the same test is a new key press.
    void PressBack() {
        Input::PressKey(Key::Escape);
        Frame();
        Input::ReleaseKey(Key::Escape);
        Frame();
    }
};

TEST_F(SmallComponents, ButtonsShowAndHideAndTheBackKeyHidesOnlyFromAShownKit) {
    const Ref<Object> panel = At("Panel");
    At("Kit")->Get<EnableDisableObject>()->DisableGO();
    EXPECT_FALSE(panel->IsActive());
    At("Kit")->Get<HideShowGO>()->ShowGO();
    EXPECT_TRUE(panel->IsActive());

    // Panel is a separate top object, so hiding Kit leaves it active and only the key could change
    // it.
    At("Kit")->SetActive(false);
    PressBack();
    EXPECT_TRUE(panel->IsActive());
    At("Kit")->SetActive(true);
    PressBack();
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(SmallComponents, ALanguageButtonIsLitWhileItsLanguageIsChosen) {
    const auto tint = [] { return At("Spanish")->Get<Image>()->Color(); };
    EXPECT_EQ(tint(), Color(1, 0, 0));
    At("Spanish")->Get<LanguageButton>()->OnTap();
    EXPECT_EQ(Lexora::Localization::Instance()->SelectedLanguage(),
              Lexora::Localization::Instance()->GetLanguageIndex("es"));
    EXPECT_EQ(tint(), Color(0, 1, 0));
    // The language changes without the button here, and the tint must follow at once, with no
    // frame between.
    Lexora::Localization::Instance()->SelectLanguage("en");
    EXPECT_EQ(tint(), Color(1, 0, 0));
}

TEST_F(SmallComponents, ACurtainComesAndGoesOnTimeAndTellsOfItsEnd) {
    const Ref<CurtainObject> curtain = At("Curtain")->Get<CurtainObject>();
    const Ref<Animator> cloth = At("Curtain/Cloth")->Get<Animator>();
    EXPECT_EQ(curtain->CurtainAnimator(), cloth);
    curtain->EnterExitOnTime(2);
    Frame();
    EXPECT_EQ(cloth->CurrentState(), "Enter");
    // One frame and 1.9 s make 115 frames, just under the 2 s asked for; the next 0.2 s brings
    // 127, just past it.
    Wait(1.9);
    EXPECT_EQ(cloth->CurrentState(), "Enter");
    Wait(0.2);
    EXPECT_EQ(cloth->CurrentState(), "Exit");

    int ended = 0;
    curtain->animationEndedCallback = {&*curtain, [&ended] { ++ended; }};
    curtain->AnimationEnded();
    EXPECT_EQ(ended, 1);
}

TEST_F(SmallComponents, AShapeRefusesTrianglesThatItsVerticesCannotMake) {
    // The triangle [0, 1, 3] names vertex 3, but three vertices have only the indices 0 to 2.
    EXPECT_TRUE(Logged("The triangles of"));
}

TEST_F(SmallComponents, TheRegistryInitialisesTheSceneToolsAndHandsThemOutByClass) {
    const Ref<OrvikManager> registry = At("Managers")->Get<OrvikManager>();
    EXPECT_TRUE(Logged("Init From Daily Reward Manager"));
    EXPECT_EQ(registry->GetManager<ToolDailyRewardsManager>(), At("Managers")->Get<ToolDailyRewardsManager>());
    // The scene has no ToolAudioManager, so the lookup gives an empty reference.
    EXPECT_FALSE(registry->GetManager<ToolAudioManager>());
}

} // namespace
} // namespace Zandoro
