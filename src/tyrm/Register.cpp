#include "tyrm/Register.h"

#include "engine/core/Type.h"
#include "tyrm/TweenManager.h"

namespace Tyrm_Framework {

void RegisterTyrmTypes() {
    Engine::Register<TweenManager>();
}

} // namespace Tyrm_Framework
