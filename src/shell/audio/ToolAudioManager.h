#pragma once

#include "framework/OrvikToolManager.h"
#include "shell/audio/AudioCollection.h"
#include "shell/audio/AudioManager.h"

namespace Zandoro {

class AudioCollectionManager;
class MusicCollectionManager;

/// Plays all of the game's music and sound effects, by name. Whatever cannot be played gives the id 0.
class ToolAudioManager final : public OrvikToolManager {
public:
    /// For fields that name a clip of the effects collection, so that the content check looks it up.
    static constexpr std::string_view effectName = "sound effect";

    static void Describe(Engine::Type<ToolAudioManager>& type);

    /// The usual way to make a sound: that clip of the effects collection, on the service root's manager. Silent for an
    /// empty name, and in a scene that has no such manager.
    static void PlayEffect(std::string_view clipName);

    void Init() override;

    /// A clip at random.
    SoundId PlaySoundFromCollection(ACollectionType type);
    SoundId PlaySoundFromCollection(ACollectionType type, std::string_view clipName);
    SoundId PlaySFXByName(ACollectionType type, std::string_view name);
    /// A clip at random, until it is stopped.
    SoundId PlayLoopedSound(ACollectionType type);
    SoundId PlayLoopedSoundFromCollection(ACollectionType type, std::string_view clipName);
    void StopLoopedSound(SoundId id, float delay = 0);
    /// A piece of music, once, as an effect.
    SoundId PlaySFX(const std::string& name);
    SoundId PlayAudioClip(const Engine::Ref<Engine::SoundClip>& clip);

    /// Cross-fades from whatever is playing.
    SoundId PlayMusic(const std::string& musicName, float startTime = 0);
    void StopMusic();
    float GetCurrentTimeForMusic(SoundId id) const;

    SoundId PlayAdaptiveSound(const std::string& name, float startTime, bool loop, SoundId idToReplace = 0);
    void StopAdaptiveSound(SoundId id, float delay = 0);
    float GetCurrentTimeForAdaptiveAudio(SoundId id) const;

    // In decibels.
    void SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime = 0);
    float GetVolumeForTrack(ACollectionGroup group) const;

private:
    /// Without a name the clip is drawn at random; without such a collection there is no clip.
    AudioManager::Sound SoundFrom(ACollectionType type, std::optional<std::string_view> clipName) const;
    SoundId PlayAtPreferredVolume(AudioManager::Sound sound, bool loop);
    SoundId Play(AudioManager::Sound sound);

    Engine::Ref<AudioManager> aManager;
    Engine::Ref<AudioCollectionManager> cManager;
    Engine::Ref<MusicCollectionManager> musicManager;
};

} // namespace Zandoro
