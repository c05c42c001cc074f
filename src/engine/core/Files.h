#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, and the folders that the game keeps them in.
namespace Engine::Files {

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Makes or replaces the file, and any missing folders, so that a crash leaves the old or the new one whole. A failure
/// is logged.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view bytes);
/// `file` if that name is free, else the first free one of "name-2.ext", "name-3.ext" and so on.
std::filesystem::path FreeName(const std::filesystem::path& file);

/// Every file under `folder`, by the path that reaches it from there, sorted. Links are followed, to files and to
/// folders alike, so that a folder linked into another is read as a part of it; a link that leads back into a folder on
/// its own way is passed over, as it would lead on for ever. Throws std::filesystem::filesystem_error when a folder
/// cannot be read.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

/// The game's own folders within the user's XDG folders. They need not exist. An empty or relative XDG variable is
/// passed over, and so is such a HOME; throws std::runtime_error, with a message for the player, when no home is left.
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();
std::filesystem::path UserPicturesFolder();
/// The user's folder for what can be made again: XDG_CACHE_HOME, or else ~/.cache.
std::filesystem::path UserCacheFolder();

/// Where this run keeps the save and its other files. Until one is set it is a temporary folder that ends with the run,
/// so a test never touches a player's save.
std::filesystem::path DataFolder();
/// Makes the folder if it is missing; throws std::runtime_error, with a message for the player, when it cannot.
void SetDataFolder(const std::filesystem::path& folder);

/// A new, empty folder that is removed, with all it holds, when this object is.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Engine::Files
