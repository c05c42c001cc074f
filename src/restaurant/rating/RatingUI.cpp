/*
 * Draws the rating that RatingManager holds and keeps no count of its own. SetInitialUI writes
 * stars, bar and label at once, and runs on activation and after a new star; ShowGain animates the
 * same bar and label with two routines after points were earned. Both stop the routines in
 * progress first, so that old and new values never compete for the label. The two messages go to
 * the HUD's shared banner, which also runs the timer that closes them.
 */
#include "restaurant/rating/RatingUI.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "shell/hud/CountUp.h"
#include "shell/hud/DecorationMenu.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"
#include "shell/hud/PopupInfoController.h"
#include "shell/popups/PopupNavigationController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float fillSeconds = 0.15F;
constexpr int starSprite = 2;
constexpr float secondsBetweenStars = 0.05F;

// The share of the current tier that is done, so 30 points of 120 give 0.25. The top rating is
// asked first because PointsNeeded reads the tier at the rating's index, and a rating of 5 has
// none among tiers 0 to 4. Without the casts the integer division would give 0 until the tier is
// complete.
float Progress(const RatingManager& manager) {
    return manager.HasTopRating()
               ? 1
               : static_cast<float>(manager.CurrentPoints()) / static_cast<float>(manager.PointsNeeded());
}

} // namespace

void RatingUI::Describe(Type<RatingUI>& type) {
    type.Field("pointsTxt", &RatingUI::pointsTxt)
        .Field("progressBar", &RatingUI::progressBar)
        .Field("stars", &RatingUI::stars)
        .Field("explanationKey", &RatingUI::explanationKey)
        .Field("topRatingKey", &RatingUI::topRatingKey)
        .Field("explanationSeconds", &RatingUI::explanationSeconds)
        .Field("firstStarKey", &RatingUI::firstStarKey)
        .Field("firstStarSeconds", &RatingUI::firstStarSeconds)
        .Field("firstStarDelay", &RatingUI::firstStarDelay)
        .Method("Explain", &RatingUI::Explain);
}

void RatingUI::SetInitialUI() {
    const Ref<RatingManager> manager = ZDGameManager::Rating();
    // Progress and ShowPoints read the tier through this data, so it has to be there before either
    // runs.
    if (!manager->CurrentRatingData()) {
        manager->GetCurrentRatingData();
    }
    // A count that is under way belongs to the rating as it was.
    StopAllRoutines();
    // The rating is the number of lit stars: at 3, the stars 0, 1 and 2 are on and the rest are
    // off.
    for (int star = 0; star < stars.Count(); ++star) {
        stars[star]->SetActive(star < manager->Rating());
    }
    progressBar->SetFillAmount(Progress(*manager));
    pointsTxt->Owner().SetActive(!manager->HasTopRating());
    ShowPoints(manager->CurrentPoints());
}

void RatingUI::Explain() const {
    if (!ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    PopupInfoController& banner = *ZDGameManager::MainHud()->InfoPopup();
    banner.ShowPopup(ZDGameManager::Rating()->HasTopRating() ? topRatingKey : explanationKey);
    banner.StartRoutine(banner.WaitToClose(explanationSeconds));
}

Routine RatingUI::PointToFirstStar() const {
    // Taken now, so that the wait never reads the widget, which another object's routine may outlive.
    const std::string key = firstStarKey;
    const float delay = firstStarDelay;
    const float shownFor = firstStarSeconds;
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    const auto floorInView = [&hud] {
        return !Orvik::PopUp()->IsAnyPopupOpen() && !ZDGameManager::IsCookingStationOn() &&
               !hud->Decoration()->isDecorationModeOn && !hud->InfoPopup()->IsShown();
    };
    // A moment on the room first, so that the words do not come with the closing of what was over it.
    do {
        // The delay is followed by a second look at the floor. If something covers it at that
        // moment, the loop waits for a free floor and then for the whole delay again.
        co_await Until(floorInView);
        co_await Seconds(delay);
    } while (!floorInView());
    // Asked after the wait, since the star may have been won in the meantime.
    if (ZDGameManager::Rating()->Rating() > 0) {
        co_return;
    }
    PopupInfoController& banner = *hud->InfoPopup();
    banner.ShowPopup(key);
    banner.StartRoutine(banner.WaitToClose(shownFor));
}

void RatingUI::ResetProgressBar() const {
    progressBar->SetFillAmount(0);
}

void RatingUI::ShowGain(int pointsBefore) {
    // Nothing is lost by leaving here: activation calls SetInitialUI, which shows the current
    // points.
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    const Ref<RatingManager> manager = ZDGameManager::Rating();
    StopAllRoutines();
    StartRoutine(UpdateRatingPoints(pointsBefore, manager->CurrentPoints()));
    StartRoutine(FillBar(Progress(*manager), fillSeconds));
}

Routine RatingUI::UpdateRatingPoints(int beforeValue, int newValue) {
    ShowPoints(beforeValue);
    co_await CountUp(beforeValue, newValue, [this](int points) { ShowPoints(points); });
}

Routine RatingUI::FillBar(float finalFill, float duration) {
    const float start = progressBar->FillAmount();
    // Elapsed time starts at one frame's length, so the bar moves in the first frame. A frame as
    // long as the whole duration skips the loop, and the line after it sets the end value.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        progressBar->SetFillAmount(Lerp(start, finalFill, elapsed / duration));
        co_await NextFrame();
    }
    // The last step of the loop stops short of the end, so the exact value is set here.
    progressBar->SetFillAmount(finalFill);
}

void RatingUI::ShowPoints(int points) const {
    // At the top rating there is no tier to read a need from. The text stays as it was, on a label
    // that SetInitialUI hides.
    if (const Ref<RatingManager> manager = ZDGameManager::Rating(); !manager->HasTopRating()) {
        pointsTxt->SetText(fmt::format("{}/{}", points, manager->PointsNeeded()));
    }
}

void RatingUI::SpawnParticlesFromButton(const Object& button, int particlesAmount) const {
    const Ref<ParticleController> particles = Orvik::ParticleController();
    particles->TrySpawnBunchOnLayer(particlesAmount, ParticleController::transformWorldToCanvas(button),
                                    particles->ParticleSprites()[starSprite], eParticleTarget::gems,
                                    secondsBetweenStars, {}, {}, {}, true, "UI");
}

} // namespace Zandoro
