#pragma once

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <deque>
#include <variant>

namespace Engine {
class Canvas;
class Sprite;
} // namespace Engine

namespace Kestrune::Particles {

class CurvedAnimation;

enum class eParticleTarget { coins, gems, storeCoins, iapStoreCoins };

/// Flies rewards from where they appeared to their counters, with images from a pool that only grows. An origin is a
/// point of the world; for a flight from a button, ask `transformWorldToCanvas`.
class ParticleController final : public Engine::Component {
public:
    /// One of the HUD's counters, to which nothing flies while the canvas is hidden, or any object.
    using Target = std::variant<eParticleTarget, Engine::Ref<Engine::Object>>;
    using Picture = Engine::Ref<Engine::Sprite>;
    using Call = Engine::Callback<>;

    static void Describe(Engine::Type<ParticleController>& type);

    static const std::string& DefaultLayerName();
    static void SetDefaultLayerName(std::string name);
    /// The origin of a flight that starts over this object, whether it is in the room or on a canvas.
    static Engine::Vec2 transformWorldToCanvas(const Engine::Object& object);

    /// A coin, cash and a star, in this order.
    const Engine::List<Picture>& ParticleSprites() const { return particleSprites; }

    void SpawnParticle(Engine::Vec2 origin, const Picture& sprite, const Target& target, Call endCallback = {});
    /// Without `customLayer`, the image stays on the sorting layer of its last flight.
    void SpawnParticleOnLayer(Engine::Vec2 origin, const Picture& sprite, const Target& target, Call endCallback,
                              bool customLayer, const std::string& customLayerName);

    /// `delay` game seconds apart. The last to arrive calls `endCallback`, and each of the others `intervalCallback`.
    void SpawnBunch(int count, Engine::Vec2 origin, const Picture& sprite, const Target& target, float delay,
                    Call endCallback = {}, Call intervalCallback = {}, Call spawnCallback = {});
    void TrySpawnBunchOnLayer(int count, Engine::Vec2 origin, const Picture& sprite, const Target& target, float delay,
                              Call endCallback, Call intervalCallback, Call spawnCallback, bool customLayer,
                              const std::string& customLayerName);

private:
    struct Bunch {
        int count;
        float delay;
        Call endCallback;
        Call intervalCallback;
        Call spawnCallback;
        std::function<void(Call)> spawnOne;
    };

    Engine::Routine Spawn(Bunch bunch);
    /// Empty when nothing is to fly.
    Engine::Ref<Engine::Object> Resolve(const Target& target) const;
    Engine::Ref<CurvedAnimation> TakeFromPool();
    void ReturnToPool(CurvedAnimation& image);

    Engine::Ref<CurvedAnimation> particleTemplate;
    Engine::Ref<Engine::Object> canvasRect;
    /// One for each `eParticleTarget`.
    Engine::List<Engine::Ref<Engine::Object>> particleTargets;
    Engine::List<Picture> particleSprites;
    std::deque<Engine::Ref<CurvedAnimation>> currencyPool;
};

} // namespace Kestrune::Particles

namespace Zandoro {
using Kestrune::Particles::eParticleTarget;
using Kestrune::Particles::ParticleController;
} // namespace Zandoro
