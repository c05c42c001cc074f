/*
 * Plays the game through a series of runs that share one virtual clock, record, disk and data
 * folder. `BeginRun` builds an application with its backend, settings, services and preferences,
 * and `Start` then opens it. The loopback server and the behaviours told to services belong to the
 * session, and `InstallServices` puts them back into each new run. Time moves on through `Pass`,
 * whether for a frame, an absence or the gap between two runs. Faults are only recorded when they
 * are logged; `ThrowOnFault`, called at the end of the steps that run the game, turns them into
 * script errors.
 */
#include "play/Session.h"

#include "app/Register.h"
#include "engine/assets/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/SdlDevice.h"
#include "engine/desktop/SvgPainting.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "framework/save/SaveManager.h"
#include "platform/local/Behaviour.h"
#include "platform/local/EventFile.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalServices.h"
#include "platform/local/LocalShare.h"
#include "play/PopupProbe.h"
#include "play/ServiceProbe.h"
#include "play/SettledWeb.h"
#include "play/Words.h"

#include <cmath>

namespace Play {

using namespace Engine;
using Kestrune::SaveManager;

Session::Session(Options chosen)
    : options(std::move(chosen)), record(options.printsLog), clock(options.now, options.utcOffset) {
    Clock::Install(&clock);
    Zandoro::RegisterAllTypes();
    Register<PopupProbe, ServiceProbe>();
    BeginRun();
}

void Session::BeginRun() {
    std::vector folders{options.content};
    folders.insert(folders.end(), options.overlays.begin(), options.overlays.end());
    application.emplace(folders);
    hasQuit = false;
    missedSeconds = 0;

    // Each run gets a sequence of its own, as it would from a real device.
    Random::Seed(RandomStream(options.seed).Bits() + runs++);
    Screen::SetSize(options.size);
    if (options.device) {
        Rendering::SetBackend(options.device(), svgPainting, Rendering::Preparation::Ahead, options.artCache);
    } else {
        DrawOffscreen(options.artCache);
    }
    Typesetter::Install(MakePangoTypesetter());
    // Applied before `InstallServices`, so that a loopback server already running overrides any
    // host that the options set.
    for (const std::string& setting : options.settings) {
        Settings::Apply(setting);
    }
    InstallServices();
    Audio::ClipStarted().Add(&listener,
                             [this](const SoundClip& clip) { record.Add(Record::Kind::Sound, clip.AssetName()); });
    SaveManager::WriteDropped().Add(&listener, [](const std::string& address) {
        // An empty address is a field that content left out on purpose.
        if (!address.empty()) {
            Log::Write(Log::Level::Fault,
                       "a write to " + address + " was dropped: no such variable, or the wrong kind");
        }
    });

    Files::SetDataFolder(options.dataFolder.empty() ? temporary.Path() : options.dataFolder);
    Preferences::Open(Files::DataFolder(), disk);
}

void Session::InstallServices() {
    disk.BeginRun();
    Platform::InstallLocalServices();
    Platform::Device::Install<Platform::LocalDevice>(options.locale);
    // A shared picture stays in the run's data folder, out of the user's own pictures.
    Platform::Share::Install<Platform::LocalShare>([] { return Files::DataFolder() / "Pictures"; });
    const auto note = [this](std::string_view channel, std::string_view event, const auto& parameters) {
        record.Add(Record::Kind::Event, std::string(event), fmt::format("{} {}", channel, ToJson(parameters)));
    };
    Platform::EventFile::Written().Add(&listener, note);
    // The services have just been installed anew, so they are told again what the script said in
    // earlier runs. The server, too, must be connected again, as its web service and host settings
    // are set per run.
    for (const auto& [service, behaviour] : behaviours) {
        Platform::Behaviour::Tell(service, behaviour);
    }
    if (server) {
        ConnectToServer();
    }
}

void Session::Serve(const std::string& path, LoopbackServer::Answer answer) {
    if (!server) {
        server.emplace(record);
        ConnectToServer();
    }
    server->Serve(path, std::move(answer));
}

void Session::ConnectToServer() {
    Platform::Web::Install<SettledWeb>(*server);
    for (const char* host : {"hosts.api", "hosts.claims", "hosts.service"}) {
        Settings::Set(host, server->Address());
    }
}

void Session::TellService(const std::string& service, const std::string& behaviour) {
    // Told first and remembered second, so that if `Tell` throws, later runs do not repeat it.
    Platform::Behaviour::Tell(service, behaviour);
    behaviours[service] = behaviour;
}

void Session::Start() {
    SaveManager::Initialize();
    // What the script has set up stands for an earlier session's save, so an early kill must not lose it.
    SaveManager::Flush();
    Preferences::Commit();
    application->Start();
    // This also reports a fault logged during `BeginRun`, which does not check for itself.
    ThrowOnFault();
}

void Session::Quit() {
    // The flag is set before the shutdown, so a second call, such as `Restart` after the game has
    // quit by itself, does not shut down twice.
    if (!std::exchange(hasQuit, true)) {
        application->Shutdown();
    }
    ThrowOnFault();
}

void Session::Restart(double seconds) {
    Quit();
    StartAgain(seconds);
}

void Session::Kill(double seconds) {
    // Unlike `Restart`, this path never calls `Shutdown`, and the preferences are abandoned before
    // the application is destroyed.
    Preferences::Abandon();
    StartAgain(seconds);
}

void Session::StartAgain(double seconds) {
    // The old application is gone before time passes, so it gets no frame or callback for the gap.
    application.reset();
    Pass(seconds);
    BeginRun();
    Start();
}

void Session::Away(double seconds) {
    Input::ReleaseAll();
    application->Minimize();
    Pass(seconds);
    // Added up rather than set, so that two absences without a frame between them both reach the
    // next frame.
    missedSeconds += seconds;
    application->Restore();
    ThrowOnFault();
}

void Session::Pass(double seconds) {
    // Second by second, so that what the clock's alarms do during a long absence is recorded at its own time.
    const double end = secondsPassed + seconds;
    while (secondsPassed < end) {
        // From the total, so that the rounding of single frames does not add up.
        const TimeSpan before = TimeSpan::FromSeconds(secondsPassed);
        // Stops at whole seconds and at the end: 2 s passed from 2.5 go to 3, 4 and 4.5. A single
        // frame usually takes one step.
        secondsPassed = std::min(end, std::floor(secondsPassed) + 1);
        // Set before the clock advances, so that an entry made by an alarm bears the time this
        // step reaches.
        record.SetTime(secondsPassed);
        clock.Advance(TimeSpan::FromSeconds(secondsPassed) - before);
    }
}

void Session::Frame() {
    if (hasQuit) {
        throw ScriptError("the game has quit");
    }
    constexpr double frameSeconds = 1.0 / framesPerSecond;
    Pass(frameSeconds);
    ++frames;
    // After 10 s away, the frame is told of about 10.017 s, while the clock moves by a sixtieth
    // only, as `Away` has already passed the rest. The exchange makes sure that just one frame
    // sees the absence.
    application->Frame(frameSeconds + std::exchange(missedSeconds, 0),
                       options.device ? Rendering::DrawFrame : std::function<void()>());
    if (Application::IsQuitRequested()) {
        Quit();
    }
    ThrowOnFault();
}

void Session::Wait(double seconds) {
    // Rounded to whole frames: 0.5 s is 30 frames, and less than half a frame is none. If the game
    // quits on the way, the next `Frame` throws.
    for (auto left = std::llround(seconds * framesPerSecond); left > 0; --left) {
        Frame();
    }
}

void Session::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::PressPointer(from);
    Frame();
    // Half a second gives 30 moves. A drag between two points makes at least one move even in no
    // time, whereas a tap makes none and takes two frames, one down and one up. Equal points with
    // a duration hold the finger still.
    const auto steps = std::max(std::llround(seconds * framesPerSecond), from == to ? 0LL : 1LL);
    for (long long step = 1; step <= steps; ++step) {
        Input::MovePointer(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Frame();
    }
    Input::ReleasePointer(to);
    Frame();
}

void Session::Press(Key key) {
    Input::PressKey(key);
    Frame();
    Input::ReleaseKey(key);
    // The key may have made the game quit in the first frame, and another `Frame` would then
    // throw.
    if (!hasQuit) {
        Frame();
    }
}

void Session::Screenshot(const std::filesystem::path& file) {
    ImageFiles::SavePng(Rendering::CaptureScreen(), file);
}

void Session::ThrowOnFault() const {
    if (record.HasFault()) {
        throw ScriptError("fault: " + record.Entries(Record::Kind::Fault).front().name);
    }
}

} // namespace Play
