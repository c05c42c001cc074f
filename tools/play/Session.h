#pragma once

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/VirtualClock.h"
#include "engine/input/Input.h"
#include "play/LoopbackServer.h"
#include "play/Options.h"
#include "play/Record.h"
#include "play/ScriptedDisk.h"

namespace Play {

/// The game on one device over a whole script: run after run on the same data folder and virtual clock, and the finger
/// that plays it. Whatever runs frames throws a ScriptError at the first fault.
class Session {
public:
    static constexpr int framesPerSecond = 60;

    /// Begins the first run, up to the moment before its first scene is loaded.
    explicit Session(Options options);

    /// Opens the first scene.
    void Start();
    /// Quits as a player would; does nothing when the game already has.
    void Quit();
    /// Quits, and starts again that much later.
    void Restart(double seconds);
    /// Dies without a callback, and starts again that much later with what had reached the disk.
    void Kill(double seconds);
    /// Minimises the game for that long.
    void Away(double seconds);

    /// Tells a local service how to behave, in this run and the later ones.
    void TellService(const std::string& service, const std::string& behaviour);
    /// Answers that path on the loopback server, at which the host settings point from then on.
    void Serve(const std::string& path, LoopbackServer::Answer answer);

    void Frame();
    void Wait(double seconds);

    // Points are screen pixels from the bottom left.
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    void Press(Engine::Key key);
    void Screenshot(const std::filesystem::path& file);

    /// Time spent in frames, absences aside.
    double SecondsPlayed() const { return static_cast<double>(frames) / framesPerSecond; }
    bool HasQuit() const { return hasQuit; }
    void ThrowOnFault() const;

    const Options options;
    Record record;
    Engine::VirtualClock clock;

private:
    void BeginRun();
    void InstallServices();
    void ConnectToServer();
    void StartAgain(double seconds);
    void Pass(double seconds);

    /// First, as the preferences of every run write through it.
    ScriptedDisk disk;
    Engine::Files::TemporaryFolder temporary;
    Engine::Tracked listener;
    std::optional<LoopbackServer> server;
    std::optional<Engine::Application> application;
    std::map<std::string, std::string> behaviours;
    std::uint64_t runs = 0;
    std::int64_t frames = 0;
    double secondsPassed = 0;
    /// An absence that the next frame is to see as real time gone by.
    double missedSeconds = 0;
    bool hasQuit = false;
};

} // namespace Play
