#include "engine/desktop/SvgPainting.h"

#include "engine/desktop/Owned.h"
#include "engine/desktop/SvgLibrary.h"

#include <glib-object.h>

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

/// A sprite tends to be painted at a few densities one after another, and the groups of a file that cannot be painted
/// apart likewise, so each thread keeps the markup that it parsed last.
thread_local std::weak_ptr<const SvgDocument> lastDocument;
thread_local const std::string* lastText = nullptr;
thread_local Owned<SvgLibrary::Handle, g_object_unref> lastHandle;

SvgLibrary::Handle* Parsed(const SvgLibrary& library, const std::shared_ptr<const SvgDocument>& document,
                           const SvgPart& part) {
    const std::string& text = document->TextOf(part);
    if (lastDocument.lock() != document || lastText != &text) {
        g_autoptr(GError) error = nullptr;
        auto* handle = library.parse(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
        if (handle == nullptr) {
            throw std::runtime_error(error->message);
        }
        lastHandle.reset(handle);
        lastDocument = document;
        lastText = &text;
    }
    return lastHandle.get();
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

} // namespace

void RestFromSvg() {
    lastHandle.reset();
    lastDocument.reset();
    lastText = nullptr;
}

std::string SvgPainterVersion() {
    // The conversion to the engine's pixels is a part of the painting too: its number goes up when that changes.
    constexpr int conversion = 1;
    return fmt::format("{}, cairo {}, conversion {}", SvgLibrary::Version(), cairo_version_string(), conversion);
}

void PaintSvg(const std::shared_ptr<const SvgDocument>& document, const SvgPart& part, Bitmap& canvas) {
    const SvgLibrary& library = SvgLibrary::Loaded();
    const Pixels size = canvas.Size();
    const int stride = Pitch(canvas);
    if (canvas.IsEmpty() || cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.x) != stride) {
        throw std::invalid_argument("Cannot paint on that canvas");
    }
    // Cairo paints straight into the canvas, so that no second copy of the pixels is made.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.Data().data()), CAIRO_FORMAT_ARGB32, size.x, size.y, stride));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const glm::dvec2 scale = glm::dvec2(size) / glm::dvec2(part.box.Size());
    cairo_scale(cairo.get(), scale.x, scale.y);
    cairo_translate(cairo.get(), -part.box.min.x, -part.box.min.y);

    const Rect& page = document->Whole().box;
    const SvgLibrary::Viewport viewport{page.min.x, page.min.y, page.Size().x, page.Size().y};
    const std::string group = "#" + part.id;
    g_autoptr(GError) error = nullptr;
    if (library.paint(Parsed(library, document, part), cairo.get(), part.id.empty() ? nullptr : group.c_str(),
                      &viewport, &error) == FALSE) {
        throw std::runtime_error(error->message);
    }
    cairo_surface_flush(surface.get());
    canvas.ConvertFromArgb();
}

} // namespace Engine
