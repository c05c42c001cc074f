#pragma once

#include "engine/render/Rasterizer.h"

#include <memory>

namespace Engine {

/// Paints by librsvg and cairo. The first picture painted loads the library; one that cannot be loaded throws
/// PainterMissing.
void PaintSvg(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part, Bitmap& canvas);
/// Lets go of the document that this thread parsed last.
void RestFromSvg();
/// The versions of the libraries that paint, as they run, told without loading the SVG library where its file tells.
std::string SvgPainterVersion();

/// The SvgPainter of the desktop.
inline constexpr SvgPainter svgPainting{PaintSvg, RestFromSvg, SvgPainterVersion};

} // namespace Engine
