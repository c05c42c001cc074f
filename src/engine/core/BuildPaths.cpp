#include "engine/core/BuildPaths.h"

namespace Engine::BuildPaths {
namespace {

std::filesystem::path FromProgram(const char* relativePath) {
    return weakly_canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / relativePath);
}

} // namespace

std::filesystem::path SourceRoot() {
    return FromProgram(ZANDORO_SOURCE_ROOT);
}

std::filesystem::path Sounds() {
    return FromProgram(ZANDORO_SOUND_FOLDER);
}

} // namespace Engine::BuildPaths
