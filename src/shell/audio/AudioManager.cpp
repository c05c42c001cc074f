/*
 * Plays sounds on three fixed sets of sources, made once by InitializeAudioManagement; until then
 * there are no tracks, and every request to play is refused. An item is idle while its id is 0.
 * Begin gives it a fresh id and Release sets it back to 0. Timed stops look the sound up by id
 * when they fire, while fades hold a pointer to the item, so Begin has to stop any routine left on
 * it.
 */
#include "shell/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr int musicSourceCount = 2;
// From full volume this takes about ten steps of 0.1 seconds, roughly a second.
constexpr AudioManager::Fade musicEnding{.step = 0.1F, .delay = 0.1F};
constexpr AudioManager::Fade layerEnding{.step = 0.01F, .delay = 0.002F};

// Squared distance to the camera over priority; lower wins. At priority 128, a sound 10 units away
// scores about 0.78 and one 20 units away about 3.1. Without a main camera, distance counts from
// the origin. Priorities below 1 count as 1, which keeps the division valid.
float UnimportanceOf(const AudioManager::Sound& sound) {
    const Ref<Camera> listener = Camera::Main();
    const Vec2 way = sound.position - (listener ? listener->Owner().Position() : Vec2{});
    return glm::dot(way, way) / static_cast<float>(std::max(1, sound.priority));
}

} // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("mixer", &AudioManager::mixer)
        .Field("maxSounds", &AudioManager::maxSounds)
        .Field("maxAdaptiveSounds", &AudioManager::maxAdaptiveSounds);
}

bool AudioManager::InitializeAudioManagement() {
    // The music list has a fixed size above zero, so it being filled marks that setup is done.
    if (!mixer || !musicSources.empty()) {
        return false;
    }
    for (const std::string& group : mixer->Groups()) {
        tracks.try_emplace(group);
    }
    pool = MakeSources("OrvikAudioPoolItem", maxSounds);
    musicSources = MakeSources("OrvikMusicItem", musicSourceCount);
    adaptiveMusicSources = MakeSources("AdaptiveMusicItem", maxAdaptiveSounds);
    return true;
}

AudioManager::Pool AudioManager::MakeSources(const std::string& name, int count) {
    Pool items(static_cast<std::size_t>(std::max(count, 0)));
    for (AudioPoolItem& item : items) {
        item.source = Object::Create(name, Owner())->Add<AudioSource>();
        // Idle sources stay inactive; Begin wakes them.
        item.source->Owner().SetActive(false);
    }
    return items;
}

float AudioManager::GetTrackVolume(const std::string& track) const {
    return tracks.contains(track) ? Audio::GroupLevel(track) : std::numeric_limits<float>::lowest();
}

void AudioManager::SetTrackVolume(const std::string& track, float volume, float fadeTime) {
    if (const auto found = tracks.find(track); found != tracks.end()) {
        // Two faders on one track would overwrite each other's level every frame.
        found->second.trackFader.Stop();
        found->second.trackFader = StartRoutine(FadeTrack(track, volume, fadeTime));
    }
}

// Takes the name by value, since the routine outlives the call that passed it. Unscaled time keeps
// the fade independent of game speed.
Routine AudioManager::FadeTrack(std::string track, float target, float fadeTime) {
    const float start = Audio::GroupLevel(track);
    for (float timer = 0; timer < fadeTime;) {
        timer += Time::UnscaledDelta();
        Audio::SetGroupLevel(track, Lerp(start, target, timer / fadeTime));
        co_await NextFrame();
    }
    // Lands exactly on the target, and is the whole job when fadeTime is 0.
    Audio::SetGroupLevel(track, target);
}

SoundId AudioManager::PlayOneShotSound(const Sound& sound) {
    const float unimportance = UnimportanceOf(sound);
    AudioPoolItem* item = CanPlay(sound) ? SourceFor(unimportance) : nullptr;
    if (item == nullptr) {
        return 0;
    }
    item->unimportance = unimportance;
    const SoundId id = Begin(*item, sound);
    if (!sound.loop) {
        // A looping sound gets no timed release and holds its source until it is stopped or a more
        // important sound takes it.
        item->routine = StartRoutine(ReleaseAfter(&pool, id, sound.clip->Length()));
    }
    return id;
}

Routine AudioManager::PlayOneShotSoundDelayed(Sound sound, float delay) {
    co_await Seconds(delay);
    // No id reaches the caller, who therefore could not stop a loop.
    sound.loop = false;
    PlayOneShotSound(sound);
}

void AudioManager::StopSound(SoundId id, float delay) {
    StartRoutine(ReleaseAfter(&pool, id, delay));
}

AudioManager::AudioPoolItem* AudioManager::SourceFor(float unimportance) {
    if (AudioPoolItem* idle = FirstIdle(pool)) {
        return idle;
    }
    // The pool is full here. The least important sound gives way only to a strictly more important
    // one, so on a tie the old sound stays. A pool of size 0 yields the end iterator, hence the
    // check.
    const auto weakest = std::ranges::max_element(pool, {}, &AudioPoolItem::unimportance);
    return weakest != pool.end() && weakest->unimportance > unimportance ? &*weakest : nullptr;
}

SoundId AudioManager::PlayMusicWithLoop(const std::string& track, const Clip& clip, Fade fade, float startTime) {
    if (!tracks.contains(track) || !clip || clip->Length() < startTime) {
        return 0;
    }
    for (AudioPoolItem& item : musicSources) {
        // A clip counts as running until its fade-out has ended, as it keeps its id that long.
        if (item.IsPlaying() && item.source->Clip() == clip) {
            Log::Warning("Not playing a new track since it's the same as the one running");
            return 0;
        }
        StartFadeOut(item, fade);
    }
    // The new music needs a source that is idle already, because those fading out are freed only
    // at volume 0.
    AudioPoolItem* item = FirstIdle(musicSources);
    if (item == nullptr) {
        return 0;
    }
    // Starts silent; FadeIn then raises it to 1.
    const SoundId id = Begin(*item, {.track = track, .clip = clip, .volume = 0, .loop = true}, startTime);
    item->routine = StartRoutine(FadeIn(item, fade));
    return id;
}

void AudioManager::StopMusic() {
    for (AudioPoolItem& item : musicSources) {
        StartFadeOut(item, musicEnding);
    }
}

SoundId AudioManager::PlayAdaptiveSound(const Sound& sound, float startTime, SoundId idToChange) {
    if (!CanPlay(sound)) {
        return 0;
    }
    // An id of 0 finds an idle item, which StartFadeOut ignores. A real layer keeps its source
    // while it fades, so the new one needs another.
    if (AudioPoolItem* replaced = FindItem(adaptiveMusicSources, idToChange)) {
        StartFadeOut(*replaced, layerEnding);
    }
    AudioPoolItem* item = FirstIdle(adaptiveMusicSources);
    if (item == nullptr) {
        return 0;
    }
    const SoundId id = Begin(*item, sound, startTime);
    if (!sound.loop) {
        // Only the part after startTime is still to play: a clip of 10 seconds begun at 4 is
        // released after 6.
        item->routine = StartRoutine(ReleaseAfter(&adaptiveMusicSources, id, sound.clip->Length() - startTime));
    }
    return id;
}

void AudioManager::StopAdaptiveSound(SoundId id, float delay) {
    StartRoutine(ReleaseAfter(&adaptiveMusicSources, id, delay));
}

bool AudioManager::CanPlay(const Sound& sound) const {
    return tracks.contains(sound.track) && sound.clip && sound.volume != 0;
}

SoundId AudioManager::Begin(AudioPoolItem& item, const Sound& sound, float startTime) {
    // Switches off whatever a taken-over source was playing before it is set up again.
    Release(item);
    item.routine.Stop();
    // Counts up from 2 and never hands out 0, so an old id cannot match a newer sound.
    item.id = ++idGiver;
    AudioSource& source = *item.source;
    source.Owner().SetActive(true);
    source.SetClip(sound.clip);
    source.SetGroup(sound.track);
    source.SetVolume(sound.volume);
    source.SetLoop(sound.loop);
    source.SetPosition(startTime);
    source.Play();
    return item.id;
}

void AudioManager::Release(AudioPoolItem& item) {
    item.id = 0;
    item.source->Owner().SetActive(false);
}

AudioManager::AudioPoolItem* AudioManager::FindItem(Pool& items, SoundId id) {
    const auto found = std::ranges::find(items, id, &AudioPoolItem::id);
    return found == items.end() ? nullptr : &*found;
}

float AudioManager::TimeOf(const Pool& items, SoundId id) {
    const auto found = std::ranges::find(items, id, &AudioPoolItem::id);
    // The playing check matters for id 0, which matches an idle item.
    return found != items.end() && found->IsPlaying() ? found->source->Position() : 0;
}

void AudioManager::StartFadeOut(AudioPoolItem& item, Fade fade) {
    if (item.IsPlaying()) {
        // Ends a running fade-in, which would pull the volume the other way, or a pending timed
        // release.
        item.routine.Stop();
        item.routine = StartRoutine(FadeOut(&item, fade));
    }
}

// Needs a positive step, as the loop ends only when the volume reaches 1.
Routine AudioManager::FadeIn(AudioPoolItem* item, Fade fade) {
    while (item->source->Volume() < 1) {
        item->source->SetVolume(item->source->Volume() + fade.step);
        co_await Seconds(fade.delay);
    }
}

Routine AudioManager::FadeOut(AudioPoolItem* item, Fade fade) {
    while (item->source->Volume() > 0) {
        item->source->SetVolume(item->source->Volume() - fade.step);
        co_await Seconds(fade.delay);
    }
    Release(*item);
}

Routine AudioManager::ReleaseAfter(Pool* items, SoundId id, float delay) {
    co_await Seconds(delay);
    // By now the source may have passed to another sound; its id has then changed, and nothing is
    // found. Id 0 is ruled out because it would match an idle item.
    if (AudioPoolItem* item = id != 0 ? FindItem(*items, id) : nullptr) {
        Release(*item);
    }
}

} // namespace Zandoro
