/*
 * Hands ButtonResizer and TweenManager to the engine's type registration in one call.
 */
#include "tyrm/Register.h"

#include "engine/core/Type.h"
#include "tyrm/ButtonResizer.h"
#include "tyrm/TweenManager.h"

namespace Tyrm_Framework {

void RegisterTyrmTypes() {
    Engine::Register<ButtonResizer, TweenManager>();
}

} // namespace Tyrm_Framework
