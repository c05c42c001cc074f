/*
 * Converts between the engine's bitmaps, whose colours are multiplied by their alpha, and PNG or
 * JPEG bytes, whose colours are not, through gdk-pixbuf. Decoding picks the loader by the first
 * bytes, refuses oversized pictures while they load, and multiplies the alpha in; encoding works
 * on a copy and divides it out again. Saving encodes first, so a picture that cannot be encoded
 * leaves the disk untouched. Bad input to decoding yields no bitmap, while failures in encoding
 * and saving throw.
 */
#include "engine/desktop/ImageFiles.h"

#include "engine/desktop/Owned.h"
#include "engine/render/GraphicsDevice.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::ImageFiles {
namespace {

constexpr int bitsPerSample = 8;
constexpr std::string_view pngSignature = "\x89PNG";
constexpr std::string_view jpegSignature = "\xFF\xD8";

using Pixbuf = Owned<GdkPixbuf, g_object_unref>;

/// Multiplies the colour by `times` / `over`.
Pixel Scaled(Pixel pixel, int times, int over) {
    // Adding half of `over` rounds to the nearest: 100 at alpha 128 becomes (25500 + 64) / 128 =
    // 199. A colour above its alpha would pass 255, hence the cap. `over` must not be 0.
    const auto scale = [&](int value) {
        return static_cast<std::uint8_t>(std::min(((value * times) + (over / 2)) / over, UINT8_MAX));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Bitmap ToBitmap(const GdkPixbuf* pixbuf) {
    const Pixbuf rgba(gdk_pixbuf_add_alpha(pixbuf, FALSE, 0, 0, 0));
    Bitmap bitmap({gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get())});
    const guint8* row = gdk_pixbuf_read_pixels(rgba.get());
    // Rows may be padded, so each starts a row stride after the last, not a width.
    for (int y = 0; y < bitmap.Height(); ++y, row += gdk_pixbuf_get_rowstride(rgba.get())) {
        const guint8* in = row;
        for (int x = 0; x < bitmap.Width(); ++x, in += sizeof(Pixel)) {
            bitmap.At(x, y) = Scaled({in[0], in[1], in[2], in[3]}, in[3], UINT8_MAX);
        }
    }
    return bitmap;
}

/// A size of nothing makes the loader give up before it takes the memory.
void RefuseHugePicture(GdkPixbufLoader* loader, int width, int height, void* /*data*/) {
    if (std::max(width, height) > GraphicsDevice::maxTextureSide) {
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

} // namespace

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        throw std::invalid_argument("An empty picture cannot be a PNG");
    }
    Bitmap straight = bitmap;
    for (Pixel& pixel : straight.Data()) {
        // Alpha 0 would divide by zero, and full alpha changes nothing.
        if (pixel.a != 0 && pixel.a != UINT8_MAX) {
            pixel = Scaled(pixel, UINT8_MAX, pixel.a);
        }
    }
    // The pixbuf borrows these pixels without copying or freeing them, so `straight` must outlive
    // it.
    const Pixbuf pixbuf(gdk_pixbuf_new_from_data(&straight.Data().front().r, GDK_COLORSPACE_RGB, TRUE, bitsPerSample,
                                                 bitmap.Width(), bitmap.Height(),
                                                 bitmap.Width() * static_cast<int>(sizeof(Pixel)), nullptr, nullptr));
    g_autofree char* bytes = nullptr;
    gsize length = 0;
    g_autoptr(GError) error = nullptr;
    if (gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &length, "png", &error, "compression", "3", nullptr) == FALSE) {
        throw std::runtime_error(error->message);
    }
    // The length is passed because PNG data contains zero bytes.
    return {bytes, length};
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::string bytes = EncodePng(bitmap);
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    g_autoptr(GError) error = nullptr;
    if (g_file_set_contents(file.c_str(), bytes.data(), std::ssize(bytes), &error) == FALSE) {
        throw std::runtime_error(error->message);
    }
}

std::optional<Bitmap> Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with(pngSignature);
    if (!isPng && !bytes.starts_with(jpegSignature)) {
        return std::nullopt;
    }
    const Owned<GdkPixbufLoader, g_object_unref> loader(
        gdk_pixbuf_loader_new_with_type(isPng ? "png" : "jpeg", nullptr));
    if (!loader) {
        return std::nullopt;
    }
    // Connected before the first write, since the size is announced while the bytes are parsed.
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseHugePicture), nullptr);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool written = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr) != FALSE;
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr) != FALSE;
    // The loader keeps ownership of this pixbuf, so its pixels are copied out before the loader
    // goes.
    const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!written || !closed || pixbuf == nullptr) {
        return std::nullopt;
    }
    return ToBitmap(pixbuf);
}

} // namespace Engine::ImageFiles
