#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {
class AudioMixer;
class AudioSource;
class SoundClip;
} // namespace Engine

namespace Zandoro {

/// Names one playing of a sound; 0 when nothing was played.
using SoundId = std::uint64_t;

/// The game's voices: a fixed pool for effects, two sources between which music cross-fades, a few for layered music,
/// and the mixer's tracks. Game code goes through `ToolAudioManager`.
class AudioManager final : public Engine::Component {
public:
    using Clip = Engine::Ref<Engine::SoundClip>;

    static constexpr int usualPriority = 128;

    /// How one sound is to be played.
    struct Sound {
        std::string track;
        Clip clip;
        float volume = 1;
        bool loop = false;
        /// When the pool is full, sounds near the camera and of a high priority win.
        Engine::Vec2 position;
        int priority = usualPriority;
    };

    /// Moves a volume by `step` every `delay` game seconds.
    struct Fade {
        float step;
        float delay;
    };

    static void Describe(Engine::Type<AudioManager>& type);

    /// Makes the tracks and sources, and tells whether it did: not without a mixer, and not a second time.
    bool InitializeAudioManagement();

    /// In decibels; the lowest float for a track that does not exist.
    float GetTrackVolume(const std::string& track) const;
    void SetTrackVolume(const std::string& track, float volume, float fadeTime = 0);

    SoundId PlayOneShotSound(const Sound& sound);
    Engine::Routine PlayOneShotSoundDelayed(Sound sound, float delay);
    void StopSound(SoundId id, float delay);

    SoundId PlayMusicWithLoop(const std::string& track, const Clip& clip, Fade fade, float startTime);
    void StopMusic();
    float GetCurrentTimeOfMusic(SoundId id) const { return TimeOf(musicSources, id); }

    /// The layer `idToChange` fades out meanwhile.
    SoundId PlayAdaptiveSound(const Sound& sound, float startTime, SoundId idToChange);
    void StopAdaptiveSound(SoundId id, float delay);
    float GetCurrentTimeOfItem(SoundId id) const { return TimeOf(adaptiveMusicSources, id); }

private:
    struct AudioPoolItem {
        bool IsPlaying() const { return id != 0; }

        Engine::Ref<Engine::AudioSource> source;
        /// Of the sound that has the source, until the end of its fade-out.
        SoundId id = 0;
        /// Its pending stop or fade.
        Engine::RoutineHandle routine;
        float unimportance = 0;
    };
    /// Never resized once it is filled, so routines may point at its items.
    using Pool = Engine::List<AudioPoolItem>;

    struct TrackInfo {
        Engine::RoutineHandle trackFader;
    };

    static AudioPoolItem* FindItem(Pool& items, SoundId id);
    static AudioPoolItem* FirstIdle(Pool& items) { return FindItem(items, 0); }
    static float TimeOf(const Pool& items, SoundId id);
    static void Release(AudioPoolItem& item);

    Pool MakeSources(const std::string& name, int count);
    bool CanPlay(const Sound& sound) const;
    AudioPoolItem* SourceFor(float unimportance);
    SoundId Begin(AudioPoolItem& item, const Sound& sound, float startTime = 0);
    void StartFadeOut(AudioPoolItem& item, Fade fade);

    Engine::Routine FadeTrack(std::string track, float target, float fadeTime);
    Engine::Routine FadeIn(AudioPoolItem* item, Fade fade);
    Engine::Routine FadeOut(AudioPoolItem* item, Fade fade);
    Engine::Routine ReleaseAfter(Pool* items, SoundId id, float delay);

    Engine::Ref<Engine::AudioMixer> mixer;
    int maxSounds = 10;
    int maxAdaptiveSounds = 4;

    std::map<std::string, TrackInfo> tracks;
    Pool pool;
    Pool musicSources;
    Pool adaptiveMusicSources;
    SoundId idGiver = 1;
};

} // namespace Zandoro
