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
#include <optional>

namespace Engine {
namespace {

/// An effect that waited longer than this for a slow sound card no longer belongs to what is on screen.
constexpr std::chrono::milliseconds longestDelay{500};
/// A clip at least this long, such as a piece of music, is streamed: read from its file a piece at a time as it
/// plays, so that it holds a second of samples rather than all of them. Shorter clips are put on the device whole.
constexpr double streamedFromSeconds = 10;
constexpr double pieceSeconds = 0.25;
/// The pieces queued on a streamed voice: a second ahead, which a busy machine does not use up between top-ups.
constexpr int queuedPieces = 4;
/// How often the worker tops up the queues while anything streams.
constexpr std::chrono::milliseconds topUpEvery{50};

bool IsStreamed(const Wave& wave) {
    return wave.Seconds() >= streamedFromSeconds;
}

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
    /// Whether a streamed voice is playing, whose queue must be topped up.
    bool IsStreaming() const { return !streams.empty() && !paused; }

    void Prepare(const Wave& wave) {
        if (!IsStreamed(wave)) {
            Buffer(wave);
        }
    }

    /// AL_NONE when there is nothing to play.
    ALuint Buffer(const Wave& wave) {
        const auto [entry, isNew] = buffers.try_emplace(wave.File(), AL_NONE);
        if (isNew && context != nullptr) {
            entry->second = Upload(wave);
        }
        return entry->second;
    }

    void Start(VoiceId voice, const Wave& wave, double fromSeconds, Settings settings) {
        const bool streamed = IsStreamed(wave);
        const ALuint buffer = streamed || context == nullptr ? AL_NONE : Buffer(wave);
        if (context == nullptr || (!streamed && buffer == AL_NONE)) {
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
        if (streamed) {
            Stream& stream = streams.try_emplace(voice, wave).first->second;
            stream.next = std::min(wave.Frames(), static_cast<std::size_t>(fromSeconds * wave.SampleRate()));
            stream.loop = settings.loop;
            alGenBuffers(queuedPieces, stream.buffers.data());
            for (const ALuint piece : stream.buffers) {
                if (Fill(stream, piece)) {
                    alSourceQueueBuffers(source, 1, &piece);
                }
            }
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
        }
        Change(voice, settings);
        alSourcePlay(source);
    }

    void Change(VoiceId voice, Settings settings) {
        if (const auto found = sources.find(voice); found != sources.end()) {
            alSourcef(found->second, AL_GAIN, settings.gain);
            // A streamed voice loops by reading its file from the start again: the device would loop its queue.
            if (const auto stream = streams.find(voice); stream != streams.end()) {
                stream->second.loop = settings.loop;
            } else {
                alSourcei(found->second, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
            }
        }
    }

    void Stop(VoiceId voice) {
        if (const auto ended = sources.extract(voice)) {
            alDeleteSources(1, &ended.mapped());
        }
        // Once their source has gone, its buffers are free to go too.
        if (const auto ended = streams.extract(voice)) {
            alDeleteBuffers(queuedPieces, ended.mapped().buffers.data());
        }
    }

    /// Puts the pieces that the streamed voices have played back in their queues with the samples that follow, starts
    /// again a voice that ran dry before it came to its end, and forgets those that have ended.
    void TopUp() {
        for (auto& [voice, stream] : streams) {
            const ALuint source = sources.at(voice);
            ALint played = 0;
            alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
            for (; played > 0; --played) {
                ALuint piece = AL_NONE;
                alSourceUnqueueBuffers(source, 1, &piece);
                if (Fill(stream, piece)) {
                    alSourceQueueBuffers(source, 1, &piece);
                }
            }
            ALint state = AL_STOPPED;
            ALint queued = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
            if (state == AL_STOPPED && queued > 0) {
                alSourcePlay(source);
            }
        }
        // So that a stream that has played to its end no longer wakes the worker.
        if (!streams.empty()) {
            ForgetEnded();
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
            // In steps shorter than a piece, topped up in between, so that no streamed voice runs dry on the way.
            constexpr auto step = static_cast<ALCsizei>(pieceSeconds / 2 * loopbackRate);
            for (ALCsizei done = 0; done < frames; done += step) {
                TopUp();
                alcRenderSamplesSOFT(device, samples.data() + (2 * static_cast<size_t>(done)),
                                     std::min(step, frames - done));
            }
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

    /// A streamed voice: where it has got to in its file, and the pieces that it takes turns with.
    struct Stream {
        explicit Stream(Wave wave) : wave(std::move(wave)) {}

        Wave wave;
        /// The first frame that is not queued yet.
        std::size_t next = 0;
        bool loop = false;
        bool unreadable = false;
        std::array<ALuint, queuedPieces> buffers{};

        /// Whether nothing is left to queue: a clip that loops goes on from its start.
        bool Ended() const { return unreadable || (!loop && next >= wave.Frames()); }
    };

    /// Puts the next piece of the stream's clip in that buffer; false once there is none.
    static bool Fill(Stream& stream, ALuint piece) {
        const Wave& wave = stream.wave;
        if (stream.next >= wave.Frames() && stream.loop) {
            stream.next = 0;
        }
        if (stream.Ended()) {
            return false;
        }
        const auto count = static_cast<std::size_t>(pieceSeconds * wave.SampleRate());
        try {
            const std::vector<std::int16_t> samples = wave.ReadSamples(stream.next, count);
            alBufferData(piece, wave.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.SampleRate());
            stream.next += samples.size() / static_cast<std::size_t>(wave.Channels());
            return true;
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            stream.unreadable = true;
            return false;
        }
    }

    /// A streamed voice that has stopped has ended only once nothing is left to queue; until then it ran dry, and
    /// the next top-up starts it again.
    void ForgetEnded() {
        for (auto entry = sources.begin(); entry != sources.end();) {
            ALint state = AL_STOPPED;
            alGetSourcei(entry->second, AL_SOURCE_STATE, &state);
            const auto stream = streams.find(entry->first);
            if (state == AL_STOPPED && (stream == streams.end() || stream->second.Ended())) {
                Stop((entry++)->first);
            } else {
                ++entry;
            }
        }
    }

    bool loopback;
    bool paused = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::filesystem::path, ALuint> buffers;
    std::map<VoiceId, ALuint> sources;
    std::map<VoiceId, Stream> streams;
};

OpenAlDevice::OpenAlDevice(Output output)
    : worker([this, output](const std::stop_token& stop) { Work(stop, output); }) {}

OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::Prepare(const Wave& wave) {
    Post([wave](Session& session) { session.Prepare(wave); });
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
    const auto hasJobs = [this] { return !jobs.empty(); };
    while (!stop.stop_requested()) {
        if (session.IsStreaming()) {
            posted.wait_for(lock, stop, topUpEvery, hasJobs);
        } else {
            posted.wait(lock, stop, hasJobs);
        }
        if (stop.stop_requested()) {
            break;
        }
        std::optional<Job> job;
        if (!jobs.empty()) {
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        lock.unlock();
        if (job) {
            (*job)(session);
        }
        session.TopUp();
        lock.lock();
    }
}

} // namespace Engine
