#pragma once

#include <filesystem>

/// Where the build left what the programs read. Found from the running program, whatever the working folder.
namespace Engine::BuildPaths {

/// The repository's root, which holds content/.
std::filesystem::path SourceRoot();
/// Holds a WAV file for every score, at the score's path within the content.
std::filesystem::path Sounds();

} // namespace Engine::BuildPaths
