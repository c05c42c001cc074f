/*
 * Passes the four types from platform/local to the engine's Register in one call, keeping their
 * headers out of Register.h.
 */
#include "platform/Register.h"

#include "engine/core/Type.h"
#include "platform/local/HouseCard.h"
#include "platform/local/OfferwallSheet.h"
#include "platform/local/PurchaseSheet.h"
#include "platform/local/StageNote.h"

namespace Platform {

void RegisterPlatformTypes() {
    Engine::Register<HouseCard, OfferwallSheet, PurchaseSheet, StageNote>();
}

} // namespace Platform
