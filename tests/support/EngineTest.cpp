/*
 * Hosts the engine for a test: it installs the virtual clock and a log sink, then builds the
 * application over the content folders. Frame moves the clock and the application by the same
 * step, so tests run without real waiting. The sink sorts messages into faults and the rest, and
 * the destructor fails the test on leftover faults.
 */
#include "support/EngineTest.h"

#include "engine/assets/Content.h"
#include "engine/scene/Scenes.h"

#include <cmath>
#include <fstream>

using namespace Engine;

namespace {

constexpr int framesPerSecond = 60;

} // namespace

EngineTest::EngineTest(std::vector<std::filesystem::path> contentFolders) : folders(std::move(contentFolders)) {
    Clock::Install(&clock);
    previousSink = Log::SetSink([this](Log::Level level, std::string_view text) {
        (level == Log::Level::Fault ? faults : log).emplace_back(text);
    });
    folders.push_back(written.Path());
    NewRun();
}

EngineTest::~EngineTest() {
    // The application ends while the sink still collects, so faults from its shutdown count too.
    // The sink captures this fixture and must be replaced before the members go.
    application.reset();
    Log::SetSink(std::move(previousSink));
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::Write(const std::string& file, std::string_view text) {
    const std::filesystem::path location = written.Path() / file;
    std::filesystem::create_directories(location.parent_path());
    std::ofstream(location) << text;
    Content::Mount(written.Path());
}

void EngineTest::Open(std::string_view objects) {
    Write("Scenes/Test.yaml", objects);
    application->Start("Test");
}

void EngineTest::NewRun() {
    application.emplace(folders);
}

void EngineTest::Frame(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(TimeSpan::FromSeconds(1.0 / framesPerSecond));
        application->Frame(1.0 / framesPerSecond);
    }
}

void EngineTest::Wait(double seconds) {
    // Rounds to the nearest frame: 0.2 s gives 12 frames, and less than half a frame gives none.
    Frame(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

Ref<Object> EngineTest::At(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const Ref<Object>& top : Scenes::TopObjects(Include::Inactive)) {
        if (top->Name() == name) {
            // The clamp keeps substr in range when the path is only a top name: "Panel" gives
            // min(5, 6) = 5 and an empty rest.
            return top->FindChild(path.substr(std::min(path.size(), name.size() + 1)));
        }
    }
    return {};
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(faults, {});
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
