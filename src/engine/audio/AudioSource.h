#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class SoundClip;
class Voice;

/// Plays one clip at a time, for as long as it is active and enabled. Sound has no place: it is heard alike from
/// anywhere.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Ref<SoundClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const Ref<SoundClip>& value);
    float Volume() const { return volume; }
    /// Kept between 0 and 1.
    void SetVolume(float value);
    void SetLoop(bool value);
    void SetGroup(std::string value);

    /// From the start, or from the position that was set while it was silent. Without a clip it does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);
    /// Plays a clip to its end alongside its own, at this source's volume and in its group.
    void PlayOneShot(const Ref<SoundClip>& sound, float volumeScale = 1) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    std::string group;
    bool playOnActivated = false;

    Ref<Voice> voice;
    float cuedPosition = 0;
};

} // namespace Engine
