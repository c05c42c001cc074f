#pragma once

#include "engine/render/Rasterizer.h"

#include <memory>

namespace Engine {

/// Paints by librsvg and cairo.
void PaintSvg(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part, Bitmap& canvas);
/// Lets go of the document that this thread parsed last.
void RestFromSvg();
/// The versions of the libraries that paint, as they run.
std::string SvgPainterVersion();

/// The SvgPainter of the desktop.
inline constexpr SvgPainter svgPainting{PaintSvg, RestFromSvg, SvgPainterVersion};

} // namespace Engine
