#pragma once

#include <cairo.h>
#include <glib.h>

#include <array>
#include <filesystem>
#include <string>

namespace Engine {

/// The library that paints the game's SVG art, loaded by the first picture that must be painted rather than when the
/// game starts: a start that finds all of its art in the cache of painted art never loads it, nor the libraries that
/// only it needs, and shows its first frame that much sooner, in less memory. Only the few calls that painting makes
/// are declared here.
class SvgLibrary {
public:
    /// The library's name for the interface of its second version, which the declarations describe.
    static constexpr const char* name = "librsvg-2.so.2";

    /// The library's document of one picture, an object that `g_object_unref` frees.
    struct Handle;
    /// Where a picture's page lies, in its own units.
    struct Viewport {
        double x;
        double y;
        double width;
        double height;
    };

    Handle* (*parse)(const guint8* data, gsize size, GError** error) = nullptr;
    /// Paints the group of that id, or all of the picture for none, with its page at the viewport.
    gboolean (*paint)(Handle* handle, cairo_t* cairo, const char* group, const Viewport* viewport,
                      GError** error) = nullptr;
    /// Major, minor and micro, as the library runs.
    std::array<unsigned, 3> version{};

    /// The library, loaded once, by the first thread that asks, and kept until the game ends. Throws PainterMissing
    /// there, and at every later call, if it cannot be loaded.
    static const SvgLibrary& Loaded();
    /// Loads the library from that file; throws PainterMissing if it cannot.
    static SvgLibrary Load(const std::filesystem::path& file);
    /// What tells the library's pixels from those of any other build of it, without loading it: the version that the
    /// game was built against and the build of the file that it is loaded from, which a system update replaces. Only
    /// when that file is not there is the library found by its name, loaded and asked its version.
    static std::string Version();
};

} // namespace Engine
