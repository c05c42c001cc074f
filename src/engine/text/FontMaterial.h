#pragma once

#include "engine/assets/Asset.h"
#include "engine/text/TextPainter.h"

namespace Engine {

/// An outline and a shadow that labels share. Any material goes with any font.
class FontMaterial final : public Asset, public TextEdging {
public:
    static void Describe(Type<FontMaterial>& type);
};

} // namespace Engine
