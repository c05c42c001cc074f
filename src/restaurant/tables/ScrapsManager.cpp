/*
 * Drops scraps on free floor spots, shortly after the start and again whenever ZDGameManager
 * raises OnBackToRestaurant. A spot's taken flag and the list of active scraps change together:
 * DropScrap sets the one and fills the other, and Remove undoes both. Each scrap carries the index
 * of its spot, so SetSpots has to clear the old scraps before it replaces the spots those indices
 * refer to.
 */
#include "restaurant/tables/ScrapsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/tables/Scraps.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr std::string_view scrapsPool = "scraps";
constexpr float secondsBeforeFirstRoll = 1;

} // namespace

void ScrapsManager::Describe(Type<ScrapsManager>& type) {
    type.Field("particlesPath", &ScrapsManager::particlesPath)
        .Field("minScrapsToAppear", &ScrapsManager::minScrapsToAppear)
        .Field("maxSimultaneousScraps", &ScrapsManager::maxSimultaneousScraps)
        .Field("probabilityToAppear", &ScrapsManager::probabilityToAppear)
        .State("activeScraps", &ScrapsManager::activeScraps);
}

void ScrapsManager::OnCreated() {
    ZDGameManager::OnBackToRestaurant().Add(this, &ScrapsManager::SetScraps);
}

void ScrapsManager::OnStarted() {
    CreateParticlesAtStart();
    CallLater(secondsBeforeFirstRoll, [this] { SetScraps(); });
}

void ScrapsManager::CreateParticlesAtStart() {
    while (cleanParticles.Count() < maxSimultaneousScraps) {
        cleanParticles.push_back(Instantiate(Assets::Load<ParticleEmitter>(particlesPath), Owner()));
        cleanParticles.back()->Clear();
    }
}

void ScrapsManager::SetSpots(const List<Vec2>& places) {
    ClearScraps();
    spots.clear();
    for (const Vec2& place : places) {
        spots.push_back({.pos = place});
    }
}

bool ScrapsManager::IsScrapSpotAvailable() const {
    return !std::ranges::all_of(spots, &ScrapSpot::taken);
}

void ScrapsManager::SetScraps() {
    if (!ZDTutorialManager::isTutorialFinished() || Random::Range(0, 100) > probabilityToAppear) {
        return;
    }
    // Range leaves out its upper bound, so 1 and 3 give one or two scraps. The loop ends early
    // once every spot is taken, and it does not run at all without spots, because all_of is true
    // for an empty list.
    for (int left = Random::Range(minScrapsToAppear, maxSimultaneousScraps); left > 0 && IsScrapSpotAvailable();
         --left) {
        DropScrap();
    }
}

void ScrapsManager::DropScrap() {
    int spot = 0;
    // Needs a free spot, or the loop would never end; SetScraps checks for one before each call.
    // Spot 0 is used whenever it is free, and otherwise indices are drawn until one fits.
    while (spots[spot].taken) {
        spot = Random::Range(0, spots.Count());
    }
    const Ref<Scraps> scrap = GOPooler::Instance()->SpawnFromPool(scrapsPool, spots[spot].pos, {})->Get<Scraps>();
    scrap->spot = spot;
    spots[spot].taken = true;
    activeScraps.push_back(scrap);
}

void ScrapsManager::Remove(const Ref<Scraps>& scrap) {
    // Only a scrap that is still listed frees its spot and goes back to the pool, so a second call
    // for it changes nothing.
    if (activeScraps.Remove(scrap)) {
        spots[scrap->spot].taken = false;
        GOPooler::Instance()->ReturnToPool(scrapsPool, scrap->Owner());
    }
}

void ScrapsManager::ClearScraps() {
    // Remove takes entries out of activeScraps, so the loop walks a snapshot and not the list that
    // is shrinking.
    for (const Ref<Scraps>& scrap : activeScraps.Snapshot()) {
        Remove(scrap);
    }
}

void ScrapsManager::SetSingleParticles(Vec2 position) const {
    for (const Ref<ParticleEmitter>& effect : cleanParticles) {
        if (!effect->IsPlaying()) {
            effect->Owner().SetPosition(position);
            effect->Play();
        }
    }
}

void ScrapsManager::Validate(Problems& problems) const {
    if (!Assets::Load<ParticleEmitter>(particlesPath)) {
        problems.Add(Origin(), "there is no effect " + particlesPath);
    }
}

} // namespace Zandoro
