#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace Engine {
class FontMaterial;
}

namespace Lexora {

/// The outlines and shadows that go with a language's font, so that a text can ask for one by number.
class FontMaterialPack final : public Engine::Asset {
public:
    static void Describe(Engine::Type<FontMaterialPack>& type);

    /// The first for an index out of range.
    Engine::Ref<Engine::FontMaterial> GetMaterial(int index) const;
    /// The first whose name contains that, else 0.
    int GetMaterialIndex(std::string_view namePart) const;

private:
    Engine::List<Engine::Ref<Engine::FontMaterial>> materials;
};

} // namespace Lexora
