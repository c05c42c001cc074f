#include "engine/core/Inherited.h"

#include "engine/core/Text.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Inherited {
namespace {

constexpr const char* baseFolders[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                       "XDG_RUNTIME_DIR"};
constexpr const char* folderLists[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

bool IsAbsolute(const std::string& folder) {
    return std::filesystem::path(folder).is_absolute();
}

} // namespace

void TakeBackSignals() {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(SIGCHLD, SIG_DFL);
}

void DropRelativeBaseFolders() {
    for (const char* variable : baseFolders) {
        // An empty value is passed over by every reader already, and is left as it is.
        if (const char* value = std::getenv(variable); value && *value && !IsAbsolute(value)) {
            unsetenv(variable);
        }
    }
    for (const char* variable : folderLists) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        std::string kept;
        for (const std::string& folder : Text::Split(value, ':')) {
            if (IsAbsolute(folder)) {
                kept += (kept.empty() ? "" : ":") + folder;
            }
        }
        // With none left, the readers take the rules' own defaults.
        kept.empty() ? unsetenv(variable) : setenv(variable, kept.c_str(), 1);
    }
}

} // namespace Engine::Inherited
