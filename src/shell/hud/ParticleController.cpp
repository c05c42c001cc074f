/*
 * Flies sprites across a canvas from a point to a target, singly or as a timed bunch. The calls
 * without a layer add the shared default layer name and pass on to the OnLayer versions, and a
 * bunch is a routine that makes one such single call per particle. Each flight borrows a
 * CurvedAnimation from a pool, and the end of its animation brings it back.
 */
#include "shell/hud/ParticleController.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "shell/hud/CurvedAnimation.h"

namespace Kestrune::Particles {

using namespace Engine;

namespace {

struct DefaultLayer {
    std::string name = "Default";
};

// One name serves all controllers, as its accessors are static.
RunLocal<DefaultLayer> defaultLayer;

} // namespace

void ParticleController::Describe(Type<ParticleController>& type) {
    type.Field("particleTemplate", &ParticleController::particleTemplate)
        .Field("canvasRect", &ParticleController::canvasRect)
        .Field("particleTargets", &ParticleController::particleTargets)
        .Field("particleSprites", &ParticleController::particleSprites);
}

const std::string& ParticleController::DefaultLayerName() {
    return defaultLayer->name;
}

void ParticleController::SetDefaultLayerName(std::string name) {
    defaultLayer->name = std::move(name);
}

Vec2 ParticleController::transformWorldToCanvas(const Object& object) {
    return Camera::Main()->ScreenToWorldPoint(Canvas::SpaceToScreen(object) * object.Position());
}

void ParticleController::SpawnParticle(Vec2 origin, const Picture& sprite, const Target& target, Call endCallback) {
    SpawnParticleOnLayer(origin, sprite, target, std::move(endCallback), false, DefaultLayerName());
}

void ParticleController::SpawnParticleOnLayer(Vec2 origin, const Picture& sprite, const Target& target,
                                              Call endCallback, bool customLayer, const std::string& customLayerName) {
    const Ref<Object> goal = Resolve(target);
    // Without a goal nothing flies and endCallback is not called, so a caller must not depend on
    // it to finish its work.
    if (!goal) {
        return;
    }
    const Canvas& canvas = *Canvas::Around(*canvasRect);
    const Ref<CurvedAnimation> image = TakeFromPool();
    // A pooled image still carries the callback of its last flight, so this has to be replaced
    // before it plays.
    image->endCall = std::move(endCallback);
    image->PlayOnLayer(canvas.FromWorld(origin), canvas.PositionOver(*goal), sprite, customLayer, customLayerName);
}

void ParticleController::SpawnBunch(int count, Vec2 origin, const Picture& sprite, const Target& target, float delay,
                                    Call endCallback, Call intervalCallback, Call spawnCallback) {
    TrySpawnBunchOnLayer(count, origin, sprite, target, delay, std::move(endCallback), std::move(intervalCallback),
                         std::move(spawnCallback), false, DefaultLayerName());
}

void ParticleController::TrySpawnBunchOnLayer(int count, Vec2 origin, const Picture& sprite, const Target& target,
                                              float delay, Call endCallback, Call intervalCallback, Call spawnCallback,
                                              bool customLayer, const std::string& customLayerName) {
    // Captured by copy, because the routine runs on after this call has returned and the reference
    // parameters may be gone by then.
    const auto spawnOne = [=, this](Call onArrival) {
        SpawnParticleOnLayer(origin, sprite, target, std::move(onArrival), customLayer, customLayerName);
    };
    StartRoutine(
        Spawn({count, delay, std::move(endCallback), std::move(intervalCallback), std::move(spawnCallback), spawnOne}));
}

Routine ParticleController::Spawn(Bunch bunch) {
    for (int left = bunch.count; left > 0; --left) {
        // With a count of 3 and a delay of 0.1, particles start at about 0, 0.1 and 0.2 seconds;
        // the first two get intervalCallback and the third endCallback. A count of zero or less
        // spawns nothing and calls nothing.
        bunch.spawnOne(left == 1 ? bunch.endCallback : bunch.intervalCallback);
        bunch.spawnCallback();
        co_await Seconds(bunch.delay);
    }
}

Ref<Object> ParticleController::Resolve(const Target& target) const {
    if (const auto* object = std::get_if<Ref<Object>>(&target)) {
        return *object;
    }
    // A named target gives no goal while the canvas's parent is inactive, whereas an object passed
    // directly is used regardless. The enum value is the index, so particleTargets must be filled
    // in the order of eParticleTarget.
    const bool isHidden = canvasRect->Parent() && !canvasRect->Parent()->IsActive();
    return isHidden ? Ref<Object>{} : particleTargets[static_cast<int>(std::get<eParticleTarget>(target))];
}

Ref<CurvedAnimation> ParticleController::TakeFromPool() {
    if (!currencyPool.empty()) {
        const Ref<CurvedAnimation> idle = currencyPool.front();
        currencyPool.pop_front();
        return idle;
    }
    const Ref<CurvedAnimation> image = Instantiate(particleTemplate, canvasRect);
    image->Owner().SetLocalScale(Vec2(1));
    image->SetRunner(this);
    // Subscribed once, when the image is made. Doing it at each reuse would put the same image
    // into the pool several times, and two flights could then share it.
    image->AnimationEnd.Add(this, &ParticleController::ReturnToPool);
    return image;
}

void ParticleController::ReturnToPool(CurvedAnimation& image) {
    image.Owner().SetActive(false);
    currencyPool.emplace_back(image);
}

} // namespace Kestrune::Particles
