#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <span>

namespace Engine {

/// Pixels on the graphics card. It must go before its device does.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Write(Pixels corner, const Bitmap& bitmap) = 0;
};

/// A triangle's corner as the device takes it: pixels and texture fractions, both from the top left.
struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// A run of triangles that is drawn in one call.
struct DrawCall {
    const Texture* texture = nullptr;
    PixelArea clip;
    /// Nothing shows through, so the device need not blend.
    bool opaque = false;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
};

/// A whole picture, ready for the device.
struct FrameData {
    Pixels size;
    Pixel background;
    std::span<const DrawCall> calls;
};

/// The back end that turns triangles into pixels.
class GraphicsDevice {
public:
    /// No side of a texture is longer than this.
    static constexpr int maxTextureSide = 8192;

    virtual ~GraphicsDevice() = default;
    /// Does now whatever slow start-up its first use would. Harmless to repeat.
    virtual void WarmUp() = 0;
    virtual std::unique_ptr<Texture> CreateTexture(Pixels size) = 0;
    /// Shows the frame in the window.
    virtual void Present(const FrameData& frame) = 0;
    /// Draws the frame aside and reads it back.
    virtual Bitmap Capture(const FrameData& frame) = 0;
};

} // namespace Engine
