#include "app/Register.h"
#include "app/WindowIcon.h"
#include "engine/Application.h"
#include "engine/assets/ContentVerdict.h"
#include "engine/assets/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Inherited.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/StandardStreams.h"
#include "engine/desktop/GameWindow.h"
#include "engine/desktop/OpenAlDevice.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/RefusalBox.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveManager.h"
#include "platform/local/CurlWeb.h"
#include "platform/local/DesktopDevice.h"
#include "platform/local/DesktopNotifications.h"
#include "platform/local/LocalServices.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>

namespace {

using namespace Engine;

/// How much more the allocator takes from the system each time that it runs out, while the game starts. Every time is a
/// change of the process's map, which holds up every other thread that touches a new page meanwhile: with the usual
/// steps of a few pages, the loading and painting threads made thousands of them while the window's thread was linking
/// the driver. Once the first frame is on screen the usual steps do, and what was taken ahead goes back.
constexpr int launchGrowthBytes = 32 * 1024 * 1024;
constexpr int usualGrowthBytes = 128 * 1024;

struct Options {
    /// The user's data folder when none is given.
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> overlays;
    std::vector<std::string> settings;
    bool log = false;
};

std::vector<std::filesystem::path> ContentFolders(const Options& options) {
    if (std::error_code unreachable; !is_directory(BuildPaths::Content(), unreachable)) {
        throw std::runtime_error(fmt::format("There is no content at {}: the game runs from a build in the repository "
                                             "or from an installed game.",
                                             BuildPaths::Content().string()));
    }
    std::vector<std::filesystem::path> folders = options.overlays;
    folders.insert(folders.begin(), BuildPaths::Content());
    return folders;
}

void ApplySettings(const Options& options) {
    Settings::ApplyUserFile();
    for (const std::string& assignment : options.settings) {
        Settings::Apply(assignment);
    }
}

void InstallBackEnds() {
    Typesetter::Install(MakePangoTypesetter());
    Audio::Install(std::make_unique<OpenAlDevice>());
    Platform::InstallLocalServices();
    Platform::Notifications::Install<Platform::DesktopNotifications>();
    Platform::Web::Install<Platform::CurlWeb>();
    Platform::Device::Install<Platform::DesktopDevice>();
    std::random_device entropy;
    Random::Seed(std::uniform_int_distribution<std::uint64_t>()(entropy));
}

void Play(const Options& options, const std::vector<std::filesystem::path>& contentFolders) {
    if (options.log) {
        Log::SetSink(Log::PrintToStandardError);
    }
    // The window's thread is started as soon as it can be, since the first frame waits for it to load the OpenGL driver
    // and make the context: it needs the display, the icon and the preferences, which keep the window's place, and the
    // back ends' threads must be started before it. The types and the content wait until it has begun; the
    // application, made then, outlives the window, which plays it.
    std::optional<Application> application;
    GameWindow window("Zandoro");
    window.SetIcon(Zandoro::WindowIconSvg());
    InstallBackEnds();
    Files::SetDataFolder(options.dataFolder.empty() ? Files::UserDataFolder() : options.dataFolder);
    // Only once no other game holds the save.
    Preferences::Open(Files::DataFolder());
    // Nothing reaches the save until the game's own scene has been built, so that wrong content leaves it as it was.
    Preferences::Hold();
    window.OpenAhead();
    // The check of the content knows whether it has passed before only once it has taken the status of all of its
    // files, which the first frame need not wait for.
    window.SetWhileOpening([] { ContentVerdict::LookForPass(); });
    // Reminders that fall due while the game is minimised reach the desktop then.
    window.SetWhileMinimized([] { Platform::Notifications::Current().DeliverDue(Clock::Current().Now()); });
    window.SetAfterFirstFrame([] {
        mallopt(M_TOP_PAD, usualGrowthBytes);
        GiveBackFreeMemory();
        ContentVerdict::Begin();
        // The splash waits a moment before it loads the game's scene, and the restaurant comes no sooner than that
        // scene is built: its parsing is done meanwhile, and the save is read then, in a frame that shows nothing new,
        // before any question of the splash.
        Scenes::PrepareAhead();
        Zandoro::SaveManager::Initialize();
    });
    try {
        Zandoro::RegisterAllTypes();
        application.emplace(contentFolders);
        ApplySettings(options);
        application->Start();
        window.Run(*application);
    } catch (const std::exception& error) {
        // What a half-loaded game or wrong content has changed must not reach the save; a game that has played keeps
        // what it played, and the end of the run still tries to write it.
        if (Preferences::IsHeld() || dynamic_cast<const ContentError*>(&error)) {
            Preferences::Abandon();
        }
        throw;
    }
}

/// What the player is told when the game refuses to start. Of content, the check of all of it says what is wrong in
/// full, where the start found only the mistakes of what it had loaded.
std::string RefusalOf(const std::exception& error) {
    if (dynamic_cast<const ContentError*>(&error)) {
        try {
            ContentVerdict::CheckHere();
            ContentVerdict::Await();
        } catch (const ContentError& verdict) {
            return verdict.what();
        }
    }
    return error.what();
}

/// Exits with a failure: the words go to standard error and, as a game started from the desktop has no terminal, to a
/// message box too.
int Refuse(const std::string& words) {
    // Not fmt::print, which throws when standard error is closed or full, as it may be for a game started from the
    // desktop.
    std::fputs((words + "\n").c_str(), stderr);
    RefusalBox::Show("Zandoro", words);
    // A check of the content that never ended may still be at work on what the process's end would take apart.
    if (ContentVerdict::LeftRunning()) {
        std::_Exit(EXIT_FAILURE);
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    OpenMissingStandardStreams();
    PassOverRefusedWrites();
    // Before any thread, which would inherit a blocked quit signal, and before the check of the content forks.
    Inherited::TakeBackSignals();
    // Before any library reads the environment.
    Inherited::DropRelativeBaseFolders();
    OpenAlDevice::PreferDesktopSound();
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
    mallopt(M_TOP_PAD, launchGrowthBytes);
    Options options;
    CLI::App commandLine("Zandoro: reopen a little rice-and-fish bar on the harbour.", "zandoro");
    commandLine.set_version_flag("--version", fmt::format("Zandoro {}", Application::Version()));
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the save in this folder")->type_name("DIR");
    commandLine.add_option("--overlay", options.overlays, "Lay these files over the content")->type_name("DIR");
    commandLine.add_option("--set", options.settings, "Override a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    commandLine.add_flag("--log", options.log, "Print the whole log, not only warnings and errors");
    CLI11_PARSE(commandLine, argc, argv);
    try {
        const std::vector<std::filesystem::path> contentFolders = ContentFolders(options);
        // First, while the process has no other thread to copy; whether it is needed at all is worked out later.
        ContentVerdict verdict(contentFolders, &Zandoro::RegisterAllTypes);
        for (;;) {
            try {
                Play(options, contentFolders);
                return EXIT_SUCCESS;
            } catch (const ContentVerdict::Lost&) {
                // The start played on content that nothing has passed, and its writes were held back: the check is made
                // again here, once the run is over, and the game starts again on content that has passed.
                ContentVerdict::CheckHere();
                ContentVerdict::Await();
            } catch (const std::exception& error) {
                return Refuse(RefusalOf(error));
            }
        }
    } catch (const std::exception& error) {
        return Refuse(error.what());
    }
}
