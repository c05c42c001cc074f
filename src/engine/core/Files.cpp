#include "engine/core/Files.h"

#include "engine/core/Disk.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <fcntl.h>
#include <glib.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view gameFolderName = "zandoro";

struct RunFolder {
    fs::path chosen;
    std::optional<TemporaryFolder> temporary;
};

RunLocal<RunFolder> runFolder;

/// Enough for an account's entry when the system does not say how much that takes.
constexpr long accountEntryBytes = 16 * 1024;

/// An environment variable that names a folder, if it is set to an absolute path. The base-directory rules ignore an
/// empty or relative one, which would otherwise put the save in whatever folder the game was started from.
std::optional<fs::path> AbsoluteFolderIn(const char* variable) {
    const char* const value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) {
        return std::nullopt;
    }
    return fs::path(value);
}

/// $HOME, or else the home folder that the system's account gives.
fs::path Home() {
    if (std::optional<fs::path> home = AbsoluteFolderIn("HOME")) {
        return *home;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(static_cast<std::size_t>(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), accountEntryBytes)));
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    throw std::runtime_error("There is no home folder: HOME is empty or relative, and the system gives none.");
}

fs::path BaseFolder(const char* variable, const fs::path& withinHome) {
    return AbsoluteFolderIn(variable).value_or(Home() / withinHome) / gameFolderName;
}

/// The folders on the way down, by device and file number, which a link must not lead back into.
using Way = std::vector<std::pair<dev_t, ino_t>>;

void AddFilesUnder(const fs::path& folder, Way& way, std::vector<fs::path>& found) {
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0) {
        throw fs::filesystem_error("cannot be read", folder, std::error_code(errno, std::generic_category()));
    }
    const std::pair<dev_t, ino_t> identity{status.st_dev, status.st_ino};
    if (std::ranges::find(way, identity) != way.end()) {
        return;
    }
    way.push_back(identity);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Both follow links; one that leads nowhere is neither.
        if (std::error_code unreachable; entry.is_directory(unreachable)) {
            AddFilesUnder(entry.path(), way, found);
        } else if (entry.is_regular_file(unreachable)) {
            found.push_back(entry.path());
        }
    }
    way.pop_back();
}

} // namespace

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    Way way;
    AddFilesUnder(folder, way, found);
    std::ranges::sort(found);
    return found;
}

std::optional<std::string> Read(const fs::path& file) {
    char* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr)) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&g_free)> owner(bytes, g_free);
    return std::string(bytes, size);
}

bool Replace(const fs::path& file, std::string_view bytes) {
    try {
        Disk::Real().Replace(file, bytes);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{} was not written: {}", file.string(), error.what());
        return false;
    }
}

fs::path FreeName(const fs::path& file) {
    fs::path candidate = file;
    std::error_code unreachable;
    for (int number = 2; exists(candidate, unreachable); ++number) {
        candidate.replace_filename(fmt::format("{}-{}{}", file.stem().string(), number, file.extension().string()));
    }
    return candidate;
}

fs::path UserDataFolder() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

fs::path UserConfigFolder() {
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

fs::path UserCacheFolder() {
    return BaseFolder("XDG_CACHE_HOME", ".cache");
}

fs::path UserPicturesFolder() {
    const char* const pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    if (pictures && fs::path(pictures).is_absolute()) {
        return fs::path(pictures) / gameFolderName;
    }
    return Home() / "Pictures" / gameFolderName;
}

fs::path DataFolder() {
    if (runFolder->chosen.empty()) {
        runFolder->chosen = runFolder->temporary.emplace().Path();
    }
    return runFolder->chosen;
}

void SetDataFolder(const fs::path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error || !is_directory(folder, error)) {
        throw std::runtime_error(fmt::format("The save cannot be kept in {}: {}.", folder.string(),
                                             error ? error.message() : "it is no folder"));
    }
    // A folder that takes no new file would let the game be played with every save failing: the lock file that it
    // finds there may well open, and tells nothing.
    // The probe's name is one that nothing holds, never one that a run before, of the same number in another namespace
    // of processes, may have left.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    const int made = mkstemp(probe.data());
    if (made < 0) {
        throw std::runtime_error(fmt::format("The save cannot be kept in {}: it cannot be written ({}).",
                                             folder.string(), std::strerror(errno)));
    }
    close(made);
    if (std::error_code stays; !fs::remove(probe, stays) && stays) {
        Log::Warning("The probe {} could not be removed: {}", probe, stays.message());
    }
    runFolder->chosen = absolute(folder);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / fmt::format("{}-XXXXXX", gameFolderName);
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code leftBehind;
    remove_all(path, leftBehind);
}

} // namespace Engine::Files
