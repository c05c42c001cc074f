/*
 * Registers the asset types Font and FontMaterial in one call.
 */
#include "engine/text/Register.h"

#include "engine/core/Type.h"
#include "engine/text/Font.h"
#include "engine/text/FontMaterial.h"

namespace Engine {

void RegisterTextTypes() {
    Register<Font, FontMaterial>();
}

} // namespace Engine
