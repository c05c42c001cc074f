/*
 * Plays the celebration of a new star in two steps. SetBFD restarts the overlay, and
 * SetCurrentRatingStars then lights the stars while the effects track climbs back to its usual
 * level. That level is shared with every other effect, so RestoreEffectsLevel puts it back both
 * after the last star and on deactivation.
 */
#include "restaurant/overlays/RatingBFD.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/rating/RatingManager.h"
#include "shell/audio/ToolAudioManager.h"

#include <cmath>

namespace Zandoro {

using namespace Engine;

namespace {

/// What to add to a level, in decibels, to play at that share of its loudness.
float Attenuation(float share) {
    // A share of 0.5 gives about -6 dB and a share of 1 gives 0. The share must be above 0, as the
    // logarithm has no finite value there.
    constexpr float decibelsPerDecade = 20;
    return decibelsPerDecade * std::log10(share);
}

} // namespace

void RatingBFD::Describe(Type<RatingBFD>& type) {
    type.Field("bfd", &RatingBFD::bfd)
        .Field("mainAnim", &RatingBFD::mainAnim)
        .Field("starsAnim", &RatingBFD::starsAnim)
        .Field("waitAfterStarsSet", &RatingBFD::waitAfterStarsSet)
        .Field("waitBetweenStars", &RatingBFD::waitBetweenStars)
        .Method("SetCurrentRatingStars", &RatingBFD::SetCurrentRatingStars);
}

void RatingBFD::SetBFD() const {
    // One that is still up starts again, with the new star.
    bfd->SetActive(false);
    bfd->SetActive(true);
}

void RatingBFD::SetCurrentRatingStars() {
    StartRoutine(SetStarsAnimInOrder(ZDGameManager::Rating()->Rating()));
}

Routine RatingBFD::SetStarsAnimInOrder(int finalStars) {
    const Ref<ToolAudioManager> audio = Orvik::AudioManager();
    const float level = audio->GetVolumeForTrack(ACollectionGroup::SFX);
    savedEffectsLevel = level;
    for (int star = 0; star < finalStars; ++star) {
        // With four stars the shares are 0.25, 0.5, 0.75 and 1, so the last one rings at the full
        // level.
        const float share = static_cast<float>(star + 1) / static_cast<float>(finalStars);
        audio->SetVolumeLevelForTrack(ACollectionGroup::SFX, level + Attenuation(share));
        starsAnim[star]->SetTrigger("Enter");
        ToolAudioManager::PlayEffect("SFX_StarShine");
        co_await Seconds(waitBetweenStars);
    }
    RestoreEffectsLevel();
    co_await Seconds(waitAfterStarsSet);
    mainAnim->SetTrigger("Wait");
    ToolAudioManager::PlayEffect("SFX_Reward");
}

void RatingBFD::RestoreEffectsLevel() {
    // Taking the value out makes a second call harmless: it finds nothing to restore.
    const std::optional<float> level = std::exchange(savedEffectsLevel, std::nullopt);
    if (level && Orvik::AudioManager()) {
        Orvik::AudioManager()->SetVolumeLevelForTrack(ACollectionGroup::SFX, *level);
    }
}

} // namespace Zandoro
