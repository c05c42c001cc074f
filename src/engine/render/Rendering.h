#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Rasterizer.h"

#include <filesystem>
#include <memory>

namespace Engine {

class Camera;
class GraphicsDevice;
class RasterSet;

/// Draws the scenes: each camera's view, then the overlays. A run that sets no back end draws nothing.
namespace Rendering {

enum class Preparation {
    /// Sprites are painted in the background from the moment they are loaded, once the first frame is done: until
    /// then only what it shows is painted.
    Ahead,
    /// Only what a picture shows is ever painted.
    OnDemand,
};

/// For the rest of this run; to be called before any content is loaded. With an `artCache` folder, art painted at an
/// earlier start is read from there rather than painted again, and what is painted is kept there.
void SetBackend(std::unique_ptr<GraphicsDevice> device, SvgPainter svgPainter, Preparation preparation,
                const std::filesystem::path& artCache = {});

/// Draws the frame and shows it in the window.
void DrawFrame();
/// The screen as it would be drawn now; black without a back end.
Bitmap CaptureScreen();
/// What that camera alone shows, at its own pixel size, whether it is enabled or not.
Bitmap CaptureCamera(const Camera& camera);
/// How many the last frame or capture took.
int DrawCalls();

/// For sprites: has one painted ahead, if this run does that. A huge one only if it is sure to be shown `soon`; such a
/// one is also put on the card once it is painted, one a frame, and kept there for as long as it lives, so that the
/// frame that first shows it makes no texture for it; it waits to go there while a backdrop that is off screen still
/// holds a texture.
void Prepare(RasterSet& rasters, bool soon = false);
/// For sprites that the next frame shows: has one painted at once, huge or not, if this run paints ahead.
void PrepareFirst(RasterSet& rasters);
/// For sprites, while a frame is drawn: the pixels to use, or none if the frame will be drawn again for them.
const Raster* RasterAt(RasterSet& rasters, float density);

} // namespace Rendering

} // namespace Engine
