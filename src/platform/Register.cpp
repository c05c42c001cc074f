#include "platform/Register.h"

#include "engine/core/Type.h"
#include "platform/local/HouseCard.h"

namespace Platform {

void RegisterPlatformTypes() {
    Engine::Register<HouseCard>();
}

} // namespace Platform
