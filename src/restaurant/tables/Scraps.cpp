/*
 * Gives a pooled scrap a random look and clears it away on a tap, with particles, a sound and a
 * call to the manager that removes it.
 */
#include "restaurant/tables/Scraps.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/tables/ScrapsManager.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

void Scraps::Describe(Type<Scraps>& type) {
    type.Field("possibleSprites", &Scraps::possibleSprites);
}

void Scraps::OnCreated() {
    rend = Owner().FindInChildren<SpriteRenderer>();
    // The flip is drawn once per object, and about half of them are mirrored; the sprite is drawn
    // again at each spawn.
    rend->SetFlipX(Random::Range(0.0F, 2.0F) > 1);
}

void Scraps::OnObjectSpawned() {
    rend->SetSprite(Random::Pick(possibleSprites));
}

void Scraps::OnPointerClick(const PointerEvent& /*event*/) {
    if (!ZDGameManager::IsDecorationModeOn()) {
        CleanScraps();
    }
}

void Scraps::CleanScraps() {
    ScrapsManager& manager = *ZDGameManager::IdleManager()->Scraps();
    // The position is read before Remove takes the scrap away.
    manager.SetSingleParticles(Owner().Position());
    if (!ZDGameManager::IsCookingStationOn()) {
        ToolAudioManager::PlayEffect("SFX_Swop");
    }
    manager.Remove(this);
}

} // namespace Zandoro
