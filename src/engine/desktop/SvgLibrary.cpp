#include "engine/desktop/SvgLibrary.h"

#include "engine/render/ArtCache.h"
#include "engine/render/Rasterizer.h"

#include <fmt/core.h>

#include <dlfcn.h>

#include <optional>

namespace Engine {
namespace {

/// Where the build found the library, and the version that it found there.
constexpr const char* builtFolder = ZANDORO_SVG_LIBRARY_FOLDER;
constexpr const char* builtVersion = ZANDORO_SVG_LIBRARY_VERSION;

std::filesystem::path BuiltFile() {
    return std::filesystem::path(builtFolder) / SvgLibrary::name;
}

/// The file to load: the one that the game was built against, which the cache's key tells by its build, or with none
/// there, whatever the system keeps under the library's name.
std::filesystem::path LibraryFile() {
    std::filesystem::path built = BuiltFile();
    return ArtCache::FileBuild(built) ? built : std::filesystem::path(SvgLibrary::name);
}

template <class Found>
void Find(void* library, const std::filesystem::path& file, Found& found, const char* name) {
    found = reinterpret_cast<Found>(dlsym(library, name));
    if (found == nullptr) {
        throw PainterMissing(fmt::format("The SVG library {} has no {}", file.string(), name));
    }
}

} // namespace

SvgLibrary SvgLibrary::Load(const std::filesystem::path& file) {
    // It stays loaded until the game ends: the painting threads keep its documents.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw PainterMissing(fmt::format("Cannot load the SVG library: {}", dlerror()));
    }
    SvgLibrary loaded;
    Find(library, file, loaded.parse, "rsvg_handle_new_from_data");
    Find(library, file, loaded.paint, "rsvg_handle_render_layer");
    constexpr std::array<const char*, 3> versionNames{"rsvg_major_version", "rsvg_minor_version", "rsvg_micro_version"};
    for (std::size_t part = 0; part < versionNames.size(); ++part) {
        const unsigned* number = nullptr;
        Find(library, file, number, versionNames.at(part));
        loaded.version.at(part) = *number;
    }
    return loaded;
}

const SvgLibrary& SvgLibrary::Loaded() {
    struct Loading {
        std::optional<SvgLibrary> library;
        std::string problem;
    };
    // The first call loads it, and one that comes meanwhile from another thread waits for that; a library that
    // failed to load is not tried again, since every picture would wait for the loader to fail once more.
    static const Loading loading = [] {
        try {
            return Loading{.library = Load(LibraryFile()), .problem = {}};
        } catch (const PainterMissing& error) {
            return Loading{.library = std::nullopt, .problem = error.what()};
        }
    }();
    if (!loading.library) {
        throw PainterMissing(loading.problem);
    }
    return *loading.library;
}

std::string SvgLibrary::Version() {
    if (const std::optional<std::string> build = ArtCache::FileBuild(BuiltFile())) {
        return fmt::format("librsvg {} built, file {}", builtVersion, *build);
    }
    const std::array<unsigned, 3> running = Loaded().version;
    return fmt::format("librsvg {}.{}.{}", running[0], running[1], running[2]);
}

} // namespace Engine
