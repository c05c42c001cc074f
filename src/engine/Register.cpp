#include "engine/Register.h"

#include "engine/scene/Scenes.h"

namespace Engine {

void RegisterEngineTypes() {
    Register<Object, SceneList>();
}

} // namespace Engine
