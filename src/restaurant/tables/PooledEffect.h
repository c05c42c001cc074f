#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Sends a particle effect back to its pool when its last particle is gone.
class PooledEffect final : public Engine::Component {
public:
    static void Describe(Engine::Type<PooledEffect>& type);

private:
    void OnCreated() override;
    void ReturnToPool();

    std::string poolName;
};

} // namespace Zandoro
