/*
 * Registers the engine's types in one call: the scene object and scene list directly, the rest
 * through one function for each subsystem.
 */
#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Register.h"
#include "engine/ui/Register.h"

namespace Engine {

void RegisterEngineTypes() {
    Register<Object, SceneList>();
    RegisterAnimationTypes();
    RegisterInterfaceTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterTextTypes();
}

} // namespace Engine
