#include "app/Register.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/assets/Settings.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Problems.h"
#include "engine/desktop/GameWindow.h"
#include "engine/desktop/OpenAlDevice.h"
#include "engine/desktop/PangoTypesetter.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {

using namespace Engine;

struct Options {
    std::filesystem::path dataFolder = Files::UserDataFolder();
    std::filesystem::path contentFolder = BuildPaths::SourceRoot() / "content";
    std::vector<std::string> settings;
    bool log = false;
};

void PrintLogLine(Log::Level level, std::string_view text) {
    fmt::print(stderr, "{}: {}\n", Log::LevelName(level), text);
}

void Play(const Options& options) {
    if (options.log) {
        Log::SetSink(PrintLogLine);
    }
    Zandoro::RegisterAllTypes();
    Application application({options.contentFolder});
    Typesetter::Install(MakePangoTypesetter());
    Audio::Install(std::make_unique<OpenAlDevice>());
    Settings::ApplyUserFile();
    for (const std::string& assignment : options.settings) {
        Settings::Apply(assignment);
    }
    GameWindow window(application, "Zandoro");
    Files::SetDataFolder(options.dataFolder);
    Preferences::Open(Files::DataFolder());
    try {
        application.Start();
        window.Run();
    } catch (const ContentError&) {
        // What a half-loaded game has changed must not reach the save.
        Preferences::Abandon();
        throw;
    }
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Zandoro: reopen a little rice-and-fish bar on the harbour.", "zandoro");
    commandLine.set_version_flag("--version", fmt::format("Zandoro {}", Application::Version()));
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the save in this folder")->type_name("DIR");
    commandLine.add_option("--content", options.contentFolder, "Play the content of this folder")->type_name("DIR");
    commandLine.add_option("--set", options.settings, "Override a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    commandLine.add_flag("--log", options.log, "Print the whole log, not only warnings and errors");
    CLI11_PARSE(commandLine, argc, argv);
    Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
