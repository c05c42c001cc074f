#pragma once

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/VirtualClock.h"
#include "engine/scene/Object.h"

#include <gmock/gmock.h>

#include <optional>

/// A run of the engine without a window, on a virtual clock, with content that the test writes. A fault that the test
/// has not taken fails it.
class EngineTest : public testing::Test {
protected:
    /// The written content lies over these folders.
    explicit EngineTest(std::vector<std::filesystem::path> contentFolders = {});
    ~EngineTest() override;

    /// Adds a content file, such as "Popups/Basic.yaml".
    void Write(const std::string& file, std::string_view text);
    /// Opens a scene with these objects, which are then created but not yet started.
    void Open(std::string_view objects);
    /// Ends the run, and begins another on the same content.
    void NewRun();

    void Frame(int count = 1);
    /// Runs sixty frames a second.
    void Wait(double seconds);

    /// An object by its path from the top of the scenes, active or not: "Hud/Promote".
    static Engine::Ref<Engine::Object> At(std::string_view path);
    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    bool Logged(std::string_view text) const;

    Engine::VirtualClock clock;
    std::optional<Engine::Application> application;

private:
    Engine::Files::TemporaryFolder written;
    std::vector<std::filesystem::path> folders;
    std::vector<std::string> log;
    std::vector<std::string> faults;
    Engine::Log::Sink previousSink;
};
