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
