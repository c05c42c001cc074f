/*
 * Plays its own clip through a handle to one voice, which it replaces at each Play. Setters store
 * the value for later plays and pass it to the current voice, if there is one. While silent, the
 * position is kept as a cue, which the next Play uses up.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Type.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("group", &AudioSource::group, AudioMixer::groupKind)
        .Field("playOnActivated", &AudioSource::playOnActivated)
        .State("playing", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(const Ref<SoundClip>& value) {
    if (value != clip && IsPlaying()) {
        Stop();
    }
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (voice) {
        voice->SetVolume(volume);
    }
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    // A voice that has run out may linger until the next update; turning its loop on would make it
    // sound again.
    if (IsPlaying()) {
        voice->SetLoop(loop);
    }
}

void AudioSource::SetGroup(std::string value) {
    group = std::move(value);
    if (voice) {
        voice->SetGroup(group);
    }
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // Read before Stop, which resets it. After SetPosition(3) while silent, Play starts at 3
    // seconds and the Play after that at 0.
    const float from = cuedPosition;
    Stop();
    voice = Audio::Play(clip, volume, group);
    voice->SetLoop(loop);
    voice->Seek(from);
}

void AudioSource::Stop() {
    if (voice) {
        voice->Stop();
    }
    cuedPosition = 0;
}

bool AudioSource::IsPlaying() const {
    return voice && voice->IsPlaying();
}

float AudioSource::Position() const {
    return IsPlaying() ? static_cast<float>(voice->Position()) : cuedPosition;
}

void AudioSource::SetPosition(float seconds) {
    if (IsPlaying()) {
        voice->Seek(seconds);
    } else {
        cuedPosition = seconds;
    }
}

void AudioSource::PlayOneShot(const Ref<SoundClip>& sound, float volumeScale) const {
    if (sound && IsActiveAndEnabled()) {
        // The handle is not kept, so Stop and later volume changes do not reach this voice. A
        // volume of 0.5 and a scale of 0.5 give 0.25.
        Audio::Play(sound, volume * volumeScale, group);
    }
}

void AudioSource::OnActivated() {
    if (playOnActivated) {
        Play();
    }
}

void AudioSource::OnDeactivated() {
    Stop();
}

} // namespace Engine
