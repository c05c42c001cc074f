/*
 * Exposes the edging values, which are inherited members, to the type system under their own
 * names.
 */
#include "engine/text/FontMaterial.h"

#include "engine/core/Type.h"

namespace Engine {

void FontMaterial::Describe(Type<FontMaterial>& type) {
    type.Field("outlineColor", &FontMaterial::outlineColor)
        .Field("outlineWidth", &FontMaterial::outlineWidth)
        .Field("shadowColor", &FontMaterial::shadowColor)
        .Field("shadowOffset", &FontMaterial::shadowOffset);
}

} // namespace Engine
