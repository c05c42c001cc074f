#include "engine/render/Rendering.h"

#include "engine/core/RunLocal.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Engine::Rendering {
namespace {

struct Backend {
    Backend(std::unique_ptr<GraphicsDevice> device, SvgPainter svgPainter, Preparation preparation,
            const std::filesystem::path& artCache)
        : device(std::move(device)), cache(ArtCache::Open(artCache, svgPainter.version())),
          rasterizer(svgPainter, cache.get()), preparation(preparation) {
        if (preparation == Preparation::Ahead) {
            rasterizer.StartWorkers();
            // The first frame opens the window, and that and its own art go faster with the processor to themselves.
            rasterizer.HoldBackground(true);
        }
    }

    /// Once the first frame is done, the painting ahead goes on.
    void Drawn() {
        if (std::exchange(firstFrame, false)) {
            rasterizer.HoldBackground(false);
        }
    }

    std::unique_ptr<GraphicsDevice> device;
    Atlas atlas{*device};
    Batcher batcher{atlas};
    /// Outlives the rasteriser's threads, which use it.
    std::unique_ptr<ArtCache> cache;
    Rasterizer rasterizer;
    Preparation preparation;
    /// Huge art that will be shown soon: it goes on the card once painted, and stays there.
    std::vector<std::weak_ptr<RasterJob>> onCardAhead;
    /// A capture waits for the right density of every sprite, so that it never depends on timing.
    bool capturing = false;
    bool firstFrame = true;
    int drawCalls = 0;
};

RunLocal<std::optional<Backend>> current;

using Renderers = std::span<Renderer* const>;

void DrawGuarded(Renderer& renderer, const Painter& painter) {
    Guard(renderer.Lifeline().get(), [&] { renderer.Draw(painter); });
}

Painter ViewPainter(const Camera& camera, Batcher& batcher) {
    return {batcher, camera.WorldToScreen(), {{0, 0}, camera.PixelSize()}};
}

/// What of the world a camera shows, and whatever of the screen stands in the world there.
void DrawInView(const Camera& camera, Renderer& renderer, const Painter& painter) {
    if (!renderer.IsOverlay() && renderer.IsSeenBy(camera)) {
        DrawGuarded(renderer, painter);
    }
}

void DrawView(const Camera& camera, Renderers renderers, Batcher& batcher) {
    const Painter painter = ViewPainter(camera, batcher);
    if (camera.Background().a >= 1) {
        batcher.Cover(camera.Background());
    } else {
        const Rect pixels{{0, 0}, camera.PixelSize()};
        Painter(batcher, {}, pixels).FillRect(pixels, camera.Background());
    }
    for (Renderer* renderer : renderers) {
        DrawInView(camera, *renderer, painter);
    }
    DebugLines::Draw(painter);
}

/// One camera's picture alone: what joins the screen from its world comes over it, without the overlays.
void DrawCamera(const Camera& camera, const DrawingOrder& order, Batcher& batcher) {
    DrawView(camera, order.world, batcher);
    const Painter painter = ViewPainter(camera, batcher);
    for (Renderer* renderer : order.screen) {
        DrawInView(camera, *renderer, painter);
    }
}

void DrawScreen(const DrawingOrder& order, Batcher& batcher) {
    const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
    for (const Ref<Camera>& camera : cameras) {
        DrawView(*camera, order.world, batcher);
    }
    const Painter painter(batcher, {}, Screen::Bounds());
    for (Renderer* renderer : order.screen) {
        if (renderer->IsOverlay()) {
            DrawGuarded(*renderer, painter);
            continue;
        }
        for (const Ref<Camera>& camera : cameras) {
            DrawInView(*camera, *renderer, ViewPainter(*camera, batcher));
        }
    }
}

/// What of a sprite's picture a view of the screen shows with the sprite's pivot at its centre, as a backdrop is seen:
/// the part of huge art painted ahead that goes on the card, in fractions of the picture from the bottom left.
Rect LikelyShown(const RasterJob& job) {
    const Rect& box = job.part.box;
    const Vec2 half = Screen::Size() / job.density / 2.0F;
    // The document's y runs down, and the fractions' up.
    const Vec2 low = Vec2(job.part.pivot.x - half.x - box.min.x, box.max.y - job.part.pivot.y - half.y) / box.Size();
    const Vec2 high = low + (2.0F * half / box.Size());
    const Rect& area = job.raster.area;
    return {(low - area.min) / area.Size(), (high - area.min) / area.Size()};
}

/// Moves one more picture of the huge art that will be shown soon onto the card, and keeps those already there from
/// being dropped as idle. Making a texture for a backdrop takes a frame several milliseconds, as the driver clears its
/// memory page by page; so it is done in a frame of its own, and only once nothing is being painted and no backdrop
/// that has gone off screen still holds its texture, so that the textures never add to the memory that painting takes,
/// nor to that of the splash's backdrop while the splash gives way to the restaurant.
void PutOnCardAhead(Backend& backend) {
    bool mayMove = !backend.rasterizer.IsBusy() && !backend.atlas.HoldsLargeOffScreen();
    std::erase_if(backend.onCardAhead, [&](const std::weak_ptr<RasterJob>& held) {
        const std::shared_ptr<RasterJob> job = held.lock();
        if (!job) {
            return true;
        }
        if (!job->done) {
            return false;
        }
        const Picture& picture = job->raster.picture;
        // What was painted empty needs no place, and a picture that the atlas let go is painted when it is shown.
        if (picture.IsEmpty() || picture.IsLost()) {
            return true;
        }
        if (picture.IsOnCard() || std::exchange(mayMove, false)) {
            backend.atlas.Find(picture, LikelyShown(*job));
        }
        return false;
    });
}

/// The picture of one camera, or with none, of the whole screen.
FrameData Compose(Backend& backend, const Camera* camera, bool capturing) {
    backend.capturing = capturing;
    backend.atlas.Tidy();
    PutOnCardAhead(backend);
    const DrawingOrder order = RenderersInOrder();
    // A first pass finds all the sprites that have no pixels yet, so that they can be painted side by side.
    do {
        if (camera != nullptr) {
            backend.batcher.Begin(camera->PixelSize());
            DrawCamera(*camera, order, backend.batcher);
        } else {
            backend.batcher.Begin(Screen::Size());
            DrawScreen(order, backend.batcher);
        }
        backend.device->WarmUp();
    } while (backend.rasterizer.FinishRequired());
    const FrameData frame = backend.batcher.Finish();
    backend.drawCalls = static_cast<int>(frame.calls.size());
    return frame;
}

Bitmap Capture(const Camera* camera, Pixels size) {
    if (auto& backend = *current) {
        Bitmap picture = backend->device->Capture(Compose(*backend, camera, true));
        backend->Drawn();
        return picture;
    }
    return Bitmap(size, {.a = UINT8_MAX});
}

} // namespace

void SetBackend(std::unique_ptr<GraphicsDevice> device, SvgPainter svgPainter, Preparation preparation,
                const std::filesystem::path& artCache) {
    current->emplace(std::move(device), svgPainter, preparation, artCache);
}

void DrawFrame() {
    if (auto& backend = *current) {
        backend->device->Present(Compose(*backend, nullptr, false));
        backend->Drawn();
    }
}

Bitmap CaptureScreen() {
    return Capture(nullptr, Screen::Size());
}

Bitmap CaptureCamera(const Camera& camera) {
    return Capture(&camera, camera.PixelSize());
}

int DrawCalls() {
    const auto& backend = *current;
    return backend ? backend->drawCalls : 0;
}

void Prepare(RasterSet& rasters, bool soon) {
    if (auto& backend = *current; backend && backend->preparation == Preparation::Ahead) {
        // Small pictures move in as they are drawn, so that those drawn together stay on one page.
        if (const auto job = rasters.Prepare(backend->rasterizer, soon); job && soon && rasters.IsHuge()) {
            backend->onCardAhead.push_back(job);
        }
    }
}

void PrepareFirst(RasterSet& rasters) {
    if (auto& backend = *current; backend && backend->preparation == Preparation::Ahead) {
        if (const auto job = rasters.Prepare(backend->rasterizer, true)) {
            backend->rasterizer.Hurry(job);
        }
    }
}

const Raster* RasterAt(RasterSet& rasters, float density) {
    auto& backend = *current;
    return backend ? rasters.At(density, backend->rasterizer, backend->capturing) : nullptr;
}

} // namespace Engine::Rendering
