/*
 * Looks up a language's font materials by number or by part of their asset name, with the first
 * material standing in when nothing matches.
 */
#include "dialogue/localization/FontMaterialPack.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/text/FontMaterial.h"

namespace Lexora {

using namespace Engine;

void FontMaterialPack::Describe(Type<FontMaterialPack>& type) {
    type.Field("materials", &FontMaterialPack::materials);
}

Ref<FontMaterial> FontMaterialPack::GetMaterial(int index) const {
    return materials[materials.HasIndex(index) ? index : 0];
}

int FontMaterialPack::GetMaterialIndex(std::string_view namePart) const {
    for (int index = 0; index < materials.Count(); ++index) {
        if (Text::Contains(materials[index]->AssetName(), namePart)) {
            return index;
        }
    }
    // No match gives the same 0 as a match on the first material.
    return 0;
}

} // namespace Lexora
