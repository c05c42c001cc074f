#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/SvgDocument.h"

#include <memory>

namespace Engine {

/// The SvgPainter of the desktop, by librsvg and cairo.
void PaintSvg(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part, Bitmap& canvas);

} // namespace Engine
