#include "engine/core/Files.h"

#include "engine/core/Disk.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <glib.h>

#include <cerrno>
#include <cstdlib>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view gameFolderName = "zandoro";

struct RunFolder {
    fs::path chosen;
    std::optional<TemporaryFolder> temporary;
};

RunLocal<RunFolder> runFolder;

} // namespace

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
    return fs::path(g_get_user_data_dir()) / gameFolderName;
}

fs::path UserConfigFolder() {
    return fs::path(g_get_user_config_dir()) / gameFolderName;
}

fs::path UserPicturesFolder() {
    const char* const pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return (pictures ? fs::path(pictures) : fs::path(g_get_home_dir()) / "Pictures") / gameFolderName;
}

fs::path DataFolder() {
    if (runFolder->chosen.empty()) {
        runFolder->chosen = runFolder->temporary.emplace().Path();
    }
    return runFolder->chosen;
}

void SetDataFolder(const fs::path& folder) {
    create_directories(folder);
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
