#pragma once

#include "engine/render/Picture.h"
#include "engine/render/SvgDocument.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class ArtCache;

/// A sprite's pixels at one density, without the empty space around them.
struct Raster {
    Picture picture;
    /// What the picture covers of the sprite's box, in fractions from the bottom left.
    Rect area;
};

/// The back end that paints parts of documents. It is called from several threads at once.
struct SvgPainter {
    /// Paints a part of a document so that its box fills the canvas, which starts clear; throws if it cannot.
    void (*paint)(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part, Bitmap& canvas);
    /// Lets go of what the calling thread keeps so as to paint more of the same document sooner.
    void (*rest)();
    /// What tells the pixels of this painter from those of any other version of it.
    std::string (*version)();
};

/// Thrown by a painter that cannot paint anything at all, as when a library that it needs cannot be loaded. A game
/// without any of its art cannot be played, so this ends the run where one picture that cannot be painted only leaves
/// that picture out.
class PainterMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One sprite to be painted at one density.
struct RasterJob {
    std::shared_ptr<const SvgDocument> document;
    SvgPart part;
    float density = 1;

    std::atomic<bool> taken = false;
    std::atomic<bool> done = false;
    /// To be read only once it is done.
    Raster raster;
};

/// Paints sprites on worker threads. A job that nobody holds any more is skipped. With a cache, art painted at an
/// earlier start is read from it instead, and what is painted is kept there.
class Rasterizer {
public:
    explicit Rasterizer(SvgPainter painter, ArtCache* cache = nullptr) : painter(painter), cache(cache) {}
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    /// For a sprite that may be drawn some time: done in the order asked, when there is nothing more pressing.
    void Prepare(const std::shared_ptr<RasterJob>& job);
    /// For a sprite that is on screen at a makeshift density.
    void Hurry(const std::shared_ptr<RasterJob>& job);
    /// For a sprite without which the frame cannot be shown.
    void Require(const std::shared_ptr<RasterJob>& job);
    /// Helps with the required jobs until all are done; false if there were none. Throws the painter's PainterMissing
    /// once any job has met it, on whichever thread.
    bool FinishRequired();
    /// Starts all of the painting threads now, rather than as work comes: one that is started while another thread
    /// loads a library waits until that is done.
    void StartWorkers();
    /// While held, the sprites prepared for some time wait, and only what frames need is painted.
    void HoldBackground(bool held);
    /// Whether any job waits or is being painted.
    bool IsBusy();

private:
    using Queue = std::deque<std::weak_ptr<RasterJob>>;

    void Enqueue(Queue& queue, const std::shared_ptr<RasterJob>& job);
    void Work();
    void Run(RasterJob& job);

    SvgPainter painter;
    ArtCache* cache;
    std::vector<std::shared_ptr<RasterJob>> required;

    std::mutex mutex;
    std::condition_variable wakeUp;
    Queue pressing;
    Queue background;
    bool stopping = false;
    bool backgroundHeld = false;
    int running = 0;
    /// The painter's PainterMissing, for the thread that shows frames.
    std::exception_ptr missing;
    std::vector<std::thread> workers;
};

} // namespace Engine
