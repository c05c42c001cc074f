#pragma once

#include <filesystem>

/// Where the build, or an install, left what the programs read. Found from the running program, whatever the working
/// folder. An installed program keeps its data in the share folder beside its bin folder, and uses that when it is
/// there.
namespace Engine::BuildPaths {

/// The repository's root, which holds content/ and src/. Only the build has it.
std::filesystem::path SourceRoot();
/// The game's content: the installed copy, or else the repository's.
std::filesystem::path Content();
/// Holds a WAV file for every score, at the score's path within the content.
std::filesystem::path Sounds();

} // namespace Engine::BuildPaths
