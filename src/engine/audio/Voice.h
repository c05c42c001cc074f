#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {

class SoundClip;

/// One playing of a clip. It follows real time, whatever the game's time scale and with or without a device, and
/// stands still while the game is minimised. The device hears of changes at the end of the frame.
class Voice final : public Tracked {
public:
    Voice(Ref<SoundClip> clip, AudioDevice::VoiceId id);

    bool IsPlaying() const;
    /// Seconds into the clip.
    double Position() const;
    void Seek(double seconds);
    void SetLoop(bool value);
    void SetVolume(float value) { volume = value; }
    void SetGroup(std::string value) { group = std::move(value); }
    void Stop() { stopped = true; }

    /// Tells the device what has changed since the last time.
    void Tell(AudioDevice& device);

private:
    Ref<SoundClip> clip;
    AudioDevice::VoiceId id;
    /// When, by `Audio::Now`, the clip was at its beginning.
    double origin;
    float volume = 1;
    bool loop = false;
    std::string group;
    bool stopped = false;
    bool needsStart = true;
    double startPosition = 0;
    AudioDevice::Settings told;
};

} // namespace Engine
