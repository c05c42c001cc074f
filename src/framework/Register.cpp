/*
 * Hands the framework's types to the engine's registration in one call; a further type has to be
 * listed here.
 */
#include "framework/Register.h"

#include "engine/core/Type.h"
#include "framework/GOPooler.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "framework/TimeConfiguration.h"

namespace Zandoro {

void RegisterFrameworkTypes() {
    Engine::Register<GOPooler, NTimeManager, Orvik, TimeConfiguration>();
}

} // namespace Zandoro
