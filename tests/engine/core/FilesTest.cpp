/*
 * Checks where the user's data and configuration folders are placed for given environment
 * variables, and that choosing a data folder works when a file with its probe's name already lies
 * there. Variable changes the real environment of the process, so it restores the former state on
 * leaving its scope.
 */
#include "engine/core/Files.h"

#include "engine/core/RunLocal.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or unsets it for none, for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because the text that getenv points to may change or vanish with the setenv
            // below.
            before = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A copy would restore the variable a second time, possibly over a later change.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Borrowed, so the name must outlive this object; the tests pass literals.
    const char* name;
    // None means that the variable was unset, which differs from set but empty and is restored by
    // unsetenv.
    std::optional<std::string> before;
};

TEST(UserFolders, AnEmptyOrRelativeFolderIsPassedOverAsTheBaseDirectoryRulesSay) {
    // The home from the account database is what remains when HOME is empty or relative. It is
    // copied into a path at once, as getpwuid's result may be overwritten by a later call.
    const fs::path account = getpwuid(getuid())->pw_dir;
    const struct {
        const char* home;
        const char* dataHome;
        const char* configHome;
        fs::path data;
        fs::path config;
    } cases[] = {
        {"/home/pip", nullptr, nullptr, "/home/pip/.local/share/zandoro", "/home/pip/.config/zandoro"},
        {"/home/pip", "/data", "/config", "/data/zandoro", "/config/zandoro"},
        {"/home/pip", "", "", "/home/pip/.local/share/zandoro", "/home/pip/.config/zandoro"},
        {"/home/pip", "share", "config", "/home/pip/.local/share/zandoro", "/home/pip/.config/zandoro"},
        {"", nullptr, nullptr, account / ".local/share/zandoro", account / ".config/zandoro"},
        {"pip", "share", nullptr, account / ".local/share/zandoro", account / ".config/zandoro"},
    };
    for (const auto& [home, dataHome, configHome, data, config] : cases) {
        SCOPED_TRACE(testing::Message() << "HOME=" << home << " XDG_DATA_HOME=" << (dataHome ? dataHome : "unset"));
        // The three live for one round of the loop, so the next case starts from the original
        // environment.
        const Variable homeVariable("HOME", home);
        const Variable dataVariable("XDG_DATA_HOME", dataHome);
        const Variable configVariable("XDG_CONFIG_HOME", configHome);
        EXPECT_EQ(Files::UserDataFolder(), data);
        EXPECT_EQ(Files::UserConfigFolder(), config);
    }
}

TEST(DataFolder, AProbeLeftBehindByAnotherRunNeverBlocksTheStart) {
    // Under a namespace of processes of its own, every run of the game has the same number.
    const Files::TemporaryFolder folder;
    // Built from this process's number, to collide with the name that SetDataFolder would pick for
    // its probe.
    const fs::path left = folder.Path() / fmt::format(".write-test-{}", getpid());
    ASSERT_TRUE(Files::Replace(left, ""));
    EXPECT_NO_THROW(Files::SetDataFolder(folder.Path()));
    EXPECT_EQ(Files::DataFolder(), folder.Path());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
        << "the probe was left behind";
    // Ends the run before the folder is deleted, so that no later test inherits a data folder that
    // is gone.
    RunLocalBase::EndAll();
}

} // namespace
} // namespace Engine
