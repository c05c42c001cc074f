/*
 * Registers the render types in one call and makes Sprite::Read the reader of .svg assets.
 */
#include "engine/render/Register.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/CutoffDial.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingGroup.h"

namespace Engine {

void RegisterRenderTypes() {
    Register<Camera, CutoffDial, ParticleEmitter, SortingGroup, SpriteRenderer>();
    Assets::AddFormat(".svg", Sprite::Read);
}

} // namespace Engine
