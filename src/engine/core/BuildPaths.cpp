/*
 * Finds the data folders relative to the running program, which Linux names in /proc/self/exe. An
 * install counts if its data folder holds "content"; otherwise the build's own paths are used.
 */
#include "engine/core/BuildPaths.h"

namespace Engine::BuildPaths {
namespace {

std::filesystem::path FromProgram(const char* relativePath) {
    return weakly_canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / relativePath);
}

/// The installed data folder, if this program runs from an install.
const std::filesystem::path* Installed() {
    // Worked out once, at first use, and before the test below, which reads it.
    static const std::filesystem::path folder = FromProgram(ZANDORO_INSTALLED_DATA);
    static const bool installed = [] {
        std::error_code unreachable;
        // With an error code, a folder that cannot be examined counts as not installed instead of
        // throwing.
        return is_directory(folder / "content", unreachable);
    }();
    return installed ? &folder : nullptr;
}

} // namespace

std::filesystem::path SourceRoot() {
    return FromProgram(ZANDORO_SOURCE_ROOT);
}

std::filesystem::path Content() {
    const std::filesystem::path* installed = Installed();
    return installed ? *installed / "content" : SourceRoot() / "content";
}

std::filesystem::path Sounds() {
    const std::filesystem::path* installed = Installed();
    return installed ? *installed / "sounds" : FromProgram(ZANDORO_SOUND_FOLDER);
}

} // namespace Engine::BuildPaths
