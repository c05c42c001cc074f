/*
 * Closes a kitchen round with a celebration and pays its tips. During the round CountServed
 * collects recipes; SetMaxStreakCounter then has to store the combo and tips before SetBFD, which
 * reads the combo to choose the display and its length. The tips are paid apart from that, when
 * SetBonusCoins is called, and FinishBFD hides the overlay and releases the story.
 */
#include "restaurant/overlays/WaveEndBFD.h"

#include "dialogue/localization/LocalizedText.h"
#include "economy/CurrencyController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/FinishedOrder.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float plainSeconds = 4;
constexpr float comboSeconds = 4.5F;
constexpr int flyingCoins = 10;

} // namespace

void WaveEndBFD::Describe(Type<WaveEndBFD>& type) {
    type.Field("bfd", &WaveEndBFD::bfd)
        .Field("comboCircle", &WaveEndBFD::comboCircle)
        .Field("counterText", &WaveEndBFD::counterText)
        .Field("feast", &WaveEndBFD::feast)
        .Field("comboNeededForBFD", &WaveEndBFD::comboNeededForBFD)
        .Field("line", &WaveEndBFD::line)
        .Field("lineKeys", &WaveEndBFD::lineKeys)
        .State("cheered", &WaveEndBFD::cheered)
        .State("served", &WaveEndBFD::served)
        .Method("SetMaxStreakCounter", &WaveEndBFD::SetMaxStreakCounter)
        .Method("SetBFD", &WaveEndBFD::SetBFD)
        .Method("SetBonusCoins", &WaveEndBFD::SetBonusCoins);
}

void WaveEndBFD::OnCreated() {
    // Kept before PictureTheFeast first replaces the sprite, or there would be nothing to fall
    // back on.
    authoredFeast = feast->Sprite();
}

void WaveEndBFD::SetMaxStreakCounter(int maxStreak, int extraTips) {
    combo = maxStreak;
    coinsToAdd = extraTips;
}

void WaveEndBFD::SetBFD() {
    if (!ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    // One that is still up starts again, which also takes its routine with it.
    bfd->SetActive(false);
    bfd->SetActive(true);
    ToolAudioManager::PlayEffect("SFX_Reward");
    PictureTheFeast();
    ChooseTheLine();
    const Ref<Animator> anim = bfd->Get<Animator>();
    // A combo equal to comboNeededForBFD already counts, and keeps the overlay up for 4.5 seconds
    // instead of 4.
    const bool showsCombo = combo >= comboNeededForBFD;
    if (showsCombo) {
        counterText->SetText(std::to_string(combo));
        anim->SetTrigger("Combo");
    }
    anim->SetTrigger("Text");
    StartRoutine(FinishBFD(showsCombo ? comboSeconds : plainSeconds));
}

// The dish as the kitchen served it, drawn large; of dishes served as often, the last.
void WaveEndBFD::PictureTheFeast() {
    Ref<Recipe> favourite;
    long most = 0;
    for (const Ref<Recipe>& recipe : served) {
        // The comparison lets equals through, so the later dish wins a tie: for A, B, A, B both
        // count 2 and B is kept, while A, A, B keeps A.
        if (const long times = std::ranges::count(served, recipe); times >= most) {
            most = times;
            favourite = recipe;
        }
    }
    // Emptied once the favourite is known, so these dishes do not count towards another showing.
    served.clear();
    // The pictures are tried in order: the finished dish's own, then the recipe's sprite if that
    // gives none. With no favourite the authored one stays.
    Ref<Sprite> picture = authoredFeast;
    if (favourite) {
        picture = Assets::Load<FinishedOrder>(favourite->FinishedOrderPath())->BaseFor(*favourite);
        if (!picture) {
            picture = favourite->RecipeSprite();
        }
    }
    feast->SetSprite(picture);
}

// In turn rather than by chance: no round repeats the one before, and the game's run of chance is left as it was.
void WaveEndBFD::ChooseTheLine() {
    if (lineKeys.empty()) {
        return;
    }
    // With three keys, rounds 0, 1, 2 and 3 take keys 0, 1, 2 and 0. A single key would repeat
    // every time.
    line->SetKey(lineKeys.at(static_cast<std::size_t>(cheered) % lineKeys.size()));
    ++cheered;
}

Routine WaveEndBFD::FinishBFD(float waitSeconds) {
    co_await Seconds(waitSeconds);
    bfd->SetActive(false);
    ZDGameManager::CustomerManager()->ReleaseStory();
}

void WaveEndBFD::SetBonusCoins() const {
    // With no tips, no coins fly at all; otherwise they start from the combo circle's place on the
    // canvas.
    if (coinsToAdd != 0) {
        ZDGameManager::MainHud()->Currency()->AddCurrency(CurrencyType::Coins, coinsToAdd, flyingCoins,
                                                          ParticleController::transformWorldToCanvas(*comboCircle),
                                                          true, "UI");
    }
}

} // namespace Zandoro
