/*
 * Describes the fields of a font under the names by which they are loaded and saved.
 */
#include "engine/text/Font.h"

#include "engine/core/Type.h"

namespace Engine {

void Font::Describe(Type<Font>& type) {
    type.Field("family", &Font::family)
        .Field("weight", &Font::weight)
        .Field("lineHeight", &Font::lineHeight)
        .Field("capHeight", &Font::capHeight);
}

} // namespace Engine
