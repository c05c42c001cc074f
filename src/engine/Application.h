#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {

/// One run of a game: its content, its frames and the moments of its life. Whoever drives it (the window, a script or a
/// test) makes the calls. There is one at a time, and everything run-local ends with it, without any callback.
class Application {
public:
    /// Later folders lay their files over the earlier ones. Throws a ContentError when one is missing.
    explicit Application(const std::vector<std::filesystem::path>& contentFolders);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Opens that scene, or else the first of the scene list. Throws a ContentError.
    void Start(std::string_view scene = {});
    /// Runs one frame, `seconds` after the last. Throws a ContentError when a scene cannot be loaded.
    void Frame(double seconds, const std::function<void()>& draw = {});

    /// Focus loss, then pause. No frames are to run until Restore.
    void Minimize();
    /// Resume, then focus.
    void Restore();
    bool IsMinimized() const { return minimized; }
    /// The window is no longer in front: the game plays on and is told nothing, but the save is written.
    void FallBehind();
    /// Tells the game that it is quitting, and writes the save; also what a start held back for the check of the
    /// content, once the check has passed it. Throws a ContentError when the check refuses the content.
    void Shutdown();

    /// The number of this build, such as "1.0.0".
    static std::string_view Version();

    /// Asks the driver to shut the run down after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// Raised after all components were told of a focus loss, pause or quit, just before the preferences commit.
    static Event<>& Saving();

private:
    /// Ends the run even when the constructor throws.
    struct Run {
        ~Run();
    };

    Run run;
    bool minimized = false;
};

} // namespace Engine
