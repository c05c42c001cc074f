#include "engine/assets/ContentVerdict.h"
#include "engine/assets/Content.h"
#include "engine/core/Files.h"
#include "engine/core/RunLocal.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void RegisterNothing() {}

// The splash fills its bar with what the check has done, so the check must say how far it has come without ever
// making the game wait, and the verdict must come all the same. The content here lacks its settings, so that the
// check refuses it and remembers no pass in the user's cache.
TEST(ContentVerdict, SaysHowFarItHasComeWithoutWaitingAndThenDecides) {
    const Files::TemporaryFolder content;
    // Enough files that the check takes a while, and is heard half done.
    for (int file = 0; file < 1500; ++file) {
        std::ofstream(content.Path() / fmt::format("List{}.yaml", file)) << "- name: A\n";
    }
    const ContentVerdict verdict({content.Path()}, &RegisterNothing);
    // Not yet begun: nothing done, and asking does not wait.
    EXPECT_EQ(ContentVerdict::Progress(), 0);
    std::vector<float> heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ContentVerdict::Ready()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the check never came to an end";
        heard.push_back(ContentVerdict::Progress());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_TRUE(std::ranges::any_of(heard, [](float done) { return done > 0.1F && done < 0.9F; }));
    EXPECT_EQ(ContentVerdict::Progress(), 1);
    try {
        ContentVerdict::Await();
        ADD_FAILURE() << "content without its settings was let through";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the content has no settings.yaml"));
    }
    EXPECT_TRUE(ContentVerdict::Ready());
}

/// Makes a check that never ends, wherever it runs.
void RegisterForever() {
    for (;;) {
        pause();
    }
}

// A check that never ends, in its own process and then in the game's, or in the game's alone when no process can be
// made for it, ends the start all the same, with a refusal. Each start is made in a process of its own, which the
// check left behind ends with.
TEST(ContentVerdict, ACheckThatNeverEndsRefusesTheContentInTime) {
    const Files::TemporaryFolder content;
    for (const bool withoutProcess : {false, true}) {
        SCOPED_TRACE(withoutProcess ? "no process can be made for the check" : "the check has a process");
        std::array<int, 2> told{};
        ASSERT_EQ(pipe(told.data()), 0);
        const pid_t start = fork();
        ASSERT_GE(start, 0);
        if (start == 0) {
            close(told[0]);
            setenv("ZANDORO_CHECK_SECONDS", "1", 1);
            if (withoutProcess) {
                // With all but three descriptors taken, the check's pipes cannot all be made; what is left is enough
                // for a thread to begin, which under the sanitizers takes one.
                const rlimit few{.rlim_cur = 64, .rlim_max = 64};
                setrlimit(RLIMIT_NOFILE, &few);
                std::vector<int> taken;
                for (int copy = dup(told[1]); copy >= 0; copy = dup(told[1])) {
                    taken.push_back(copy);
                }
                for (int left = 0; left < 3 && !taken.empty(); ++left) {
                    close(taken.back());
                    taken.pop_back();
                }
            }
            std::string refusal = "no refusal";
            // Without a process, the check is made as the verdict is readied, and the start must not go on beside it.
            bool readied = false;
            try {
                const ContentVerdict verdict({content.Path()}, &RegisterForever);
                readied = true;
                ContentVerdict::CheckHere();
                ContentVerdict::Await();
            } catch (const ContentError& error) {
                refusal = (readied == withoutProcess ? "at the wrong moment: " : "") + std::string(error.what());
            }
            refusal += ContentVerdict::LeftRunning() ? "" : " (and the check is not told to be left running)";
            (void)write(told[1], refusal.data(), refusal.size());
            _exit(0);
        }
        close(told[1]);
        const auto begun = std::chrono::steady_clock::now();
        pollfd heard{.fd = told[0], .events = POLLIN, .revents = 0};
        const bool answered = poll(&heard, 1, 15'000) == 1;
        std::string refusal(1024, '\0');
        refusal.resize(answered ? std::max<ssize_t>(read(told[0], refusal.data(), refusal.size()), 0) : 0);
        kill(start, SIGKILL);
        waitpid(start, nullptr, 0);
        close(told[0]);
        ASSERT_TRUE(answered) << "the check in the game's own process never ended";
        EXPECT_EQ(
            refusal,
            "The check of the content took longer than 1 s, and the game cannot tell whether its content is whole");
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(5));
    }
}

/// How many processes the calling thread has made and not yet reaped; -1 when that cannot be read.
int ChildrenOfThisThread() {
    const auto listed = Files::Read(fmt::format("/proc/self/task/{}/children", gettid()));
    return listed ? static_cast<int>(std::ranges::count(*listed, ' ')) : -1;
}

// Whether the content has passed before is worked out after the check's process is made, which must come first, before
// any thread. Whichever call comes first then lets that process go, unbegun and reaped, and the pass stands at once.
// The content is one that its check refuses, so a check made all the same shows; each start runs in a process of its
// own, with a cache of its own.
TEST(ContentVerdict, APassedContentIsNotCheckedWhicheverCallComesFirst) {
    const Files::TemporaryFolder content;
    const struct {
        const char* first;
        void (*call)();
        bool withoutProcess = false;
    } starts[] = {
        {"LookForPass", &ContentVerdict::LookForPass},
        {"Begin", &ContentVerdict::Begin},
        {"Ready", [] { ContentVerdict::Ready(); }},
        {"Progress", [] { ContentVerdict::Progress(); }},
        {"Await", &ContentVerdict::Await},
        {"CheckHere", &ContentVerdict::CheckHere},
        {"no process can be made for the check", &ContentVerdict::Begin, true},
    };
    for (const auto& [first, call, withoutProcess] : starts) {
        SCOPED_TRACE(first);
        const Files::TemporaryFolder cache;
        std::array<int, 2> told{};
        ASSERT_EQ(pipe(told.data()), 0);
        const pid_t start = fork();
        ASSERT_GE(start, 0);
        if (start == 0) {
            close(told[0]);
            setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
            std::string faults;
            const fs::path passMark =
                Files::UserCacheFolder() / "passed" / ContentVerdict::Fingerprint({content.Path()});
            std::error_code unwritable;
            fs::create_directories(passMark.parent_path(), unwritable);
            if (unwritable || !Files::Replace(passMark, "")) {
                faults += "the pass cannot be written; ";
            }
            if (withoutProcess) {
                // As in the test of a check that never ends: too few descriptors for the check's pipes.
                const rlimit few{.rlim_cur = 64, .rlim_max = 64};
                setrlimit(RLIMIT_NOFILE, &few);
                std::vector<int> taken;
                for (int copy = dup(told[1]); copy >= 0; copy = dup(told[1])) {
                    taken.push_back(copy);
                }
                for (int left = 0; left < 3 && !taken.empty(); ++left) {
                    close(taken.back());
                    taken.pop_back();
                }
            }
            try {
                const ContentVerdict verdict({content.Path()}, &RegisterNothing);
                if (const int made = ChildrenOfThisThread(); made != (withoutProcess ? 0 : 1)) {
                    faults += fmt::format("{} processes were made for the check; ", made);
                }
                call();
                if (ChildrenOfThisThread() != 0) {
                    faults += "the check's process was left behind; ";
                }
                if (!ContentVerdict::Ready() || ContentVerdict::Progress() != 1) {
                    faults += "the verdict is not in at once; ";
                }
                ContentVerdict::Await();
            } catch (const std::exception& error) {
                faults += fmt::format("the content was checked: {}", error.what());
            }
            (void)write(told[1], faults.data(), faults.size());
            _exit(0);
        }
        close(told[1]);
        std::string faults;
        std::array<char, 256> buffer{};
        for (ssize_t count = 0; (count = read(told[0], buffer.data(), buffer.size())) > 0;) {
            faults.append(buffer.data(), static_cast<std::size_t>(count));
        }
        close(told[0]);
        int status = 0;
        waitpid(start, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the start ended by signal " << WTERMSIG(status);
        EXPECT_EQ(faults, "");
    }
}

/// Content whose folder is a link, with a folder and a file linked into it from elsewhere, and a link back into
/// itself: `content` leads to `own`, which holds `Linked` (to `first`), `Menu.yaml` (to `menu.yaml`) and `Loop`.
class LinkedContent : public testing::Test {
protected:
    LinkedContent() {
        Write(root.Path() / "first/Dish.yaml", "dish: rice\n");
        Write(root.Path() / "second/Dish.yaml", "dish: fish\n");
        Write(root.Path() / "menu.yaml", "menu: 1\n");
        fs::create_directory(root.Path() / "own");
        fs::create_directory_symlink(root.Path() / "first", root.Path() / "own/Linked");
        fs::create_symlink(root.Path() / "menu.yaml", root.Path() / "own/Menu.yaml");
        fs::create_directory_symlink(root.Path() / "own", root.Path() / "own/Loop");
        fs::create_directory_symlink(root.Path() / "own", content);
    }

    static void Write(const fs::path& file, std::string_view text) { ASSERT_TRUE(Files::Replace(file, text)); }
    static void Relink(const fs::path& link, const fs::path& target) {
        fs::remove(link);
        fs::create_directory_symlink(target, link);
    }
    std::string Fingerprint() const { return ContentVerdict::Fingerprint({content}); }

    Files::TemporaryFolder root;
    fs::path content = root.Path() / "content";
};

TEST_F(LinkedContent, APassIsForgottenWhenWhatALinkLeadsToChanges) {
    const struct {
        const char* change;
        std::function<void(const fs::path&)> make;
    } changes[] = {
        // Edited where it stands, which leaves its folder as it was.
        {"a file in the linked folder",
         [](const fs::path& root) { std::ofstream(root / "first/Dish.yaml") << "eels"; }},
        {"the linked folder", [](const fs::path& root) { Relink(root / "own/Linked", root / "second"); }},
        {"the linked file", [](const fs::path& root) { Write(root / "menu.yaml", "menu: 2\n"); }},
        {"where the content's link leads", [](const fs::path& root) { Relink(root / "content", root / "first"); }},
        {"where it leads, to files of the same names",
         [](const fs::path& root) { Relink(root / "content", root / "second"); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const std::string before = Fingerprint();
        EXPECT_EQ(Fingerprint(), before);
        make(root.Path());
        EXPECT_NE(Fingerprint(), before);
    }
}

TEST_F(LinkedContent, TheContentHoldsWhatItsLinksLeadToOnce) {
    Content::Mount(content);
    EXPECT_TRUE(Content::Find("Linked/Dish"));
    EXPECT_TRUE(Content::Find("Menu"));
    EXPECT_FALSE(Content::Find("Loop/Menu"));
    EXPECT_THAT(Content::Under(""), testing::SizeIs(2));
    RunLocalBase::EndAll();
}

} // namespace
} // namespace Engine
