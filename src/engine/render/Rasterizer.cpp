/*
 * Paints sprites into trimmed, packed pictures on at most four worker threads, with the caller of
 * FinishRequired lending a hand. Jobs wait in two queues of weak pointers, pressing before
 * background, while required ones are also held by strong pointers until that call has seen them
 * done. The same job may be queued more than once, so Run leaves the work to whichever thread
 * takes it first. The mutex guards the queues, the flags and the running count; a job's own
 * atomics tell other threads when its raster may be read.
 */
#include "engine/render/Rasterizer.h"

#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Waiting.h"
#include "engine/render/ArtCache.h"
#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr unsigned mostWorkers = 4;

Pixels PixelSize(const RasterJob& job) {
    // A side of 0.3 pixels rounds to 0 and is then raised to 1, so there is a canvas to paint on
    // however small the box.
    const Vec2 size = glm::round(job.part.box.Size() * job.density);
    return glm::clamp(size, 1.0F, static_cast<float>(GraphicsDevice::maxTextureSide));
}

/// One clear pixel stays around the paint, so that edges are still smooth when the sprite turns. The pixels are packed,
/// since art painted ahead may wait long to be drawn.
Raster Trimmed(const Bitmap& canvas) {
    const PixelArea painted = canvas.PaintedArea();
    if (painted.size.x == 0) {
        return {};
    }
    const Pixels full = canvas.Size();
    const Pixels low = glm::max(painted.corner - 1, 0);
    const Pixels high = glm::min(painted.corner + painted.size + 1, full);
    // Canvas rows run down and the fractions up: on a canvas 100 high, paint in rows 10 to 29
    // gives low 9 and high 31, so the area spans 0.69 to 0.91.
    const Rect area{Vec2(low.x, full.y - high.y) / Vec2(full), Vec2(high.x, full.y - low.y) / Vec2(full)};
    // The sprite can always be painted again, so its pixels need not stay once they are on the card.
    return {Picture(PackedBitmap(canvas, {low, high - low}), Picture::Kept::UntilOnCard), area};
}

std::size_t WorkerCount() {
    // The library may report 0 threads when it cannot tell, which still makes one worker; 6 give
    // 3, and 16 stop at 4.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostWorkers);
}

} // namespace

Rasterizer::~Rasterizer() {
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, so that a worker about to sleep cannot miss it. Jobs still queued
        // are left unpainted.
        stopping = true;
    }
    wakeUp.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

void Rasterizer::Prepare(const std::shared_ptr<RasterJob>& job) {
    Enqueue(background, job);
}

void Rasterizer::Hurry(const std::shared_ptr<RasterJob>& job) {
    if (!job->taken) {
        Enqueue(pressing, job);
    }
}

void Rasterizer::Require(const std::shared_ptr<RasterJob>& job) {
    required.push_back(job);
    Hurry(job);
}

bool Rasterizer::FinishRequired() {
    const auto jobs = std::exchange(required, {});
    for (const auto& job : jobs) {
        // Returns at once for a job that a worker has already taken, which is why the wait below
        // is needed.
        Run(*job);
    }
    painter.rest();
    const Waiting waiting;
    for (const auto& job : jobs) {
        job->done.wait(false);
    }
    // Once set, this is never cleared, so later calls throw as well.
    if (const std::scoped_lock lock(mutex); missing) {
        std::rethrow_exception(missing);
    }
    return !jobs.empty();
}

void Rasterizer::StartWorkers() {
    while (workers.size() < WorkerCount()) {
        workers.emplace_back(&Rasterizer::Work, this);
    }
}

void Rasterizer::HoldBackground(bool held) {
    {
        const std::scoped_lock lock(mutex);
        backgroundHeld = held;
    }
    wakeUp.notify_all();
}

bool Rasterizer::IsBusy() {
    const std::scoped_lock lock(mutex);
    return running > 0 || !pressing.empty() || !background.empty() || !required.empty();
}

void Rasterizer::Enqueue(Queue& queue, const std::shared_ptr<RasterJob>& job) {
    if (workers.size() < WorkerCount()) {
        workers.emplace_back(&Rasterizer::Work, this);
    }
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(job);
    }
    wakeUp.notify_one();
}

void Rasterizer::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wakeUp.wait(lock, [this] { return stopping || !pressing.empty() || (!background.empty() && !backgroundHeld); });
        if (stopping) {
            return;
        }
        Queue& queue = pressing.empty() ? background : pressing;
        const auto job = queue.front().lock();
        queue.pop_front();
        // Counted under the same lock as the pop, so that IsBusy cannot miss a job between queue
        // and painting.
        ++running;
        lock.unlock();
        if (job) {
            Run(*job);
        }
        lock.lock();
        --running;
        if (job && pressing.empty() && background.empty()) {
            // Painting leaves much memory free but in pieces, which a worker that runs out of work gives back.
            lock.unlock();
            painter.rest();
            GiveBackFreeMemory();
            lock.lock();
        }
    }
}

void Rasterizer::Run(RasterJob& job) {
    if (job.taken.exchange(true)) {
        return;
    }
    try {
        const Pixels size = PixelSize(job);
        const std::string key = cache != nullptr ? cache->KeyOf(job, size) : std::string();
        if (std::optional<Raster> kept = cache != nullptr ? cache->Find(key) : std::nullopt) {
            job.raster = std::move(*kept);
        } else {
            Bitmap canvas(size);
            painter.paint(job.document, job.part, canvas);
            job.raster = Trimmed(canvas);
            if (cache != nullptr) {
                cache->Keep(key, job.raster);
            }
        }
    } catch (const PainterMissing& error) {
        Log::Error("Cannot draw {}: {}", job.document->Name(), error.what());
        const std::scoped_lock lock(mutex);
        missing = std::current_exception();
    } catch (const std::exception& error) {
        Log::Error("Cannot draw {}: {}", job.document->Name(), error.what());
    }
    // Set after a failure too, or FinishRequired would wait for ever; and set last, since readers
    // take the raster as complete from here.
    job.done = true;
    job.done.notify_all();
}

} // namespace Engine
