#include "engine/desktop/OpenAlDevice.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <chrono>
#include <future>
#include <map>

namespace Engine {
namespace {

/// An effect that waited longer than this for a slow sound card no longer belongs to what is on screen.
constexpr std::chrono::milliseconds longestDelay{500};

} // namespace

/// The open device with its buffers and sources. It lives on the worker thread, and does nothing when it did not open.
class OpenAlDevice::Session {
public:
    explicit Session(Output output) : loopback(output == Output::Loopback) {
        constexpr std::array<ALCint, 7> loopbackFormat = {ALC_FORMAT_CHANNELS_SOFT,
                                                          ALC_STEREO_SOFT,
                                                          ALC_FORMAT_TYPE_SOFT,
                                                          ALC_SHORT_SOFT,
                                                          ALC_FREQUENCY,
                                                          loopbackRate,
                                                          0};
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device != nullptr) {
            context = alcCreateContext(device, loopback ? loopbackFormat.data() : nullptr);
        }
        if (context == nullptr) {
            Log::Info("No sound device; playing silently");
            return;
        }
        alcSetThreadContext(context);
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ~Session() {
        if (context != nullptr) {
            while (!sources.empty()) {
                Stop(sources.begin()->first);
            }
            for (const auto& [file, buffer] : buffers) {
                alDeleteBuffers(1, &buffer);
            }
            alcSetThreadContext(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }

    bool IsLoopback() const { return loopback; }

    /// AL_NONE when there is nothing to play.
    ALuint Buffer(const Wave& wave) {
        const auto [entry, isNew] = buffers.try_emplace(wave.File(), AL_NONE);
        if (isNew && context != nullptr) {
            entry->second = Upload(wave);
        }
        return entry->second;
    }

    void Start(VoiceId voice, const Wave& wave, double fromSeconds, Settings settings) {
        const ALuint buffer = Buffer(wave);
        if (buffer == AL_NONE) {
            return;
        }
        ForgetEnded();
        ALuint source = AL_NONE;
        alGenSources(1, &source);
        if (source == AL_NONE) {
            Log::Warning("Too many sounds at once; {} is left out", wave.File().stem().string());
            return;
        }
        sources[voice] = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
        Change(voice, settings);
        alSourcePlay(source);
    }

    void Change(VoiceId voice, Settings settings) {
        if (const auto found = sources.find(voice); found != sources.end()) {
            alSourcef(found->second, AL_GAIN, settings.gain);
            alSourcei(found->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        }
    }

    void Stop(VoiceId voice) {
        if (const auto ended = sources.extract(voice)) {
            alDeleteSources(1, &ended.mapped());
        }
    }

    /// Halts the mixer itself, so that a minimised game sleeps.
    void SetPaused(bool value) {
        paused = value;
        if (context != nullptr && !loopback) {
            (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
        }
    }

    std::vector<std::int16_t> Render(double seconds) {
        const auto frames = static_cast<ALCsizei>(seconds * loopbackRate);
        std::vector<std::int16_t> samples(2 * static_cast<size_t>(frames));
        if (context != nullptr && loopback && !paused) {
            alcRenderSamplesSOFT(device, samples.data(), frames);
        }
        return samples;
    }

private:
    static ALuint Upload(const Wave& wave) {
        try {
            const std::vector<std::int16_t> samples = wave.ReadSamples();
            ALuint buffer = AL_NONE;
            alGenBuffers(1, &buffer);
            alBufferData(buffer, wave.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.SampleRate());
            return buffer;
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            return AL_NONE;
        }
    }

    void ForgetEnded() {
        std::erase_if(sources, [](const auto& entry) {
            ALint state = AL_STOPPED;
            alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED) {
                alDeleteSources(1, &entry.second);
            }
            return state == AL_STOPPED;
        });
    }

    bool loopback;
    bool paused = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::filesystem::path, ALuint> buffers;
    std::map<VoiceId, ALuint> sources;
};

OpenAlDevice::OpenAlDevice(Output output)
    : worker([this, output](const std::stop_token& stop) { Work(stop, output); }) {}

OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::Prepare(const Wave& wave) {
    Post([wave](Session& session) { session.Buffer(wave); });
}

void OpenAlDevice::Start(VoiceId voice, const Wave& wave, double fromSeconds, Settings settings) {
    const auto tooLate = std::chrono::steady_clock::now() + longestDelay;
    Post([=](Session& session) {
        if (settings.loop || session.IsLoopback() || std::chrono::steady_clock::now() < tooLate) {
            session.Start(voice, wave, fromSeconds, settings);
        }
    });
}

void OpenAlDevice::Change(VoiceId voice, Settings settings) {
    Post([=](Session& session) { session.Change(voice, settings); });
}

void OpenAlDevice::Stop(VoiceId voice) {
    Post([=](Session& session) { session.Stop(voice); });
}

void OpenAlDevice::SetPaused(bool paused) {
    Post([=](Session& session) { session.SetPaused(paused); });
}

std::vector<std::int16_t> OpenAlDevice::Render(double seconds) {
    const auto mixed = std::make_shared<std::promise<std::vector<std::int16_t>>>();
    auto result = mixed->get_future();
    Post([=](Session& session) { mixed->set_value(session.Render(seconds)); });
    return result.get();
}

void OpenAlDevice::Post(Job job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
}

void OpenAlDevice::Work(const std::stop_token& stop, Output output) {
    Session session(output);
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job(session);
        lock.lock();
    }
}

} // namespace Engine
