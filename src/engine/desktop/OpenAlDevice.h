#pragma once

#include "engine/audio/AudioDevice.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// Sound through OpenAL. Opening the device, reading samples and every call after that happen in order on one thread
/// of its own. Without a sound card it says so once and stays silent. A short clip goes on the device whole, ahead of
/// its first use; a long one, such as a piece of music, is read a piece at a time while it plays, on that thread.
class OpenAlDevice final : public AudioDevice {
public:
    enum class Output { SoundCard, Loopback };
    static constexpr int loopbackRate = 44100;

    /// The sound library tries its back ends in turn until one starts, and keeps each library that it loaded for one.
    /// JACK comes first, and its library brings a database library with it, 1.9 MB of code, on every desktop that has
    /// it installed and runs no JACK server, which is nearly all. The desktop's sound server and ALSA, one of which
    /// every Linux desktop has, are tried first, and the rest after them; a player who names the back ends in the
    /// environment keeps that choice. A change of the environment, so called before any thread starts; a device made
    /// calls it too, to no effect when it was.
    static void PreferDesktopSound();

    explicit OpenAlDevice(Output output = Output::SoundCard);
    ~OpenAlDevice() override;

    void Prepare(const Wave& wave) override;
    void Start(VoiceId voice, const Wave& wave, double fromSeconds, Settings settings) override;
    void Change(VoiceId voice, Settings settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool paused) override;

    /// Mixes the next seconds of a loopback output and waits for them: stereo, interleaved.
    std::vector<std::int16_t> Render(double seconds);

private:
    class Session;
    using Job = std::function<void(Session&)>;

    void Post(Job job);
    void Work(const std::stop_token& stop, Output output);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<Job> jobs;
    std::jthread worker;
};

} // namespace Engine
