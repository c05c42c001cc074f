#include "app/Register.h"

#include "engine/Register.h"

namespace Zandoro {

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
}

} // namespace Zandoro
