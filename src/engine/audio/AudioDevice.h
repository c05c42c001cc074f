#pragma once

#include "engine/audio/Wave.h"

#include <cstdint>

namespace Engine {

/// The back end that makes sound audible. It is only ever told, never asked: what plays, and how far it has got, is
/// decided by the engine's clock. No call may keep the frame waiting.
class AudioDevice {
public:
    /// One playing of one clip.
    using VoiceId = std::uint64_t;

    struct Settings {
        float gain = 1;
        bool loop = false;

        friend bool operator==(Settings, Settings) = default;
    };

    virtual ~AudioDevice() = default;

    /// Reads the samples ahead of their first use.
    virtual void Prepare(const Wave& wave) = 0;
    /// A voice that does not loop ends by itself; calls for one that has ended do nothing.
    virtual void Start(VoiceId voice, const Wave& wave, double fromSeconds, Settings settings) = 0;
    virtual void Change(VoiceId voice, Settings settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Engine
