#include "economy/CurrencyController.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/ParticleController.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBetweenParticles = 0.05F;

} // namespace

void CurrencyController::Describe(Type<CurrencyController>& type) {
    type.Field("coinsVar", &CurrencyController::coinsVar).Field("cashVar", &CurrencyController::cashVar);
}

void CurrencyController::AddCurrency(CurrencyType currency, int valueToAdd, int particlesToShow, Vec2 initialPos,
                                     bool /*customLayer*/, const std::string& layerName) {
    const bool isCoins = currency == CurrencyType::Coins;
    if (!ZDGameManager::IsCookingStationOn()) {
        const Ref<ParticleController> particles = Orvik::ParticleController();
        particles->TrySpawnBunchOnLayer(particlesToShow, initialPos, particles->ParticleSprites()[isCoins ? 0 : 1],
                                        eParticleTarget::coins, secondsBetweenParticles, {}, {}, {}, true, layerName);
        ToolAudioManager::PlayEffect("SFX_Coin_3");
    }
    PersistentVariable<int>& balance = isCoins ? coinsVar : cashVar;
    balance.SetValue(balance.Value() + valueToAdd);
}

} // namespace Zandoro
