#include "engine/assets/ContentVerdict.h"

#include "engine/core/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

using namespace Engine;
using testing::HasSubstr;

namespace {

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

} // namespace
