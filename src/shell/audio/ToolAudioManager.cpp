/*
 * Turns a collection type, a name or a loose clip into a Sound and hands it to the AudioManager,
 * whose ids go back to the caller for stopping or timing it later. Effects end in Play, which adds
 * the position; music and adaptive layers go to the AudioManager directly. Init comes first, as it
 * starts the AudioManager and then sets the track levels from the stored preferences.
 */
#include "shell/audio/ToolAudioManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Enum.h"
#include "engine/scene/Object.h"
#include "framework/Orvik.h"
#include "shell/audio/CollectionManagers.h"

namespace Zandoro {

using namespace Engine;

namespace {

/// What a stored volume of 0 comes to at start-up. The sliders go lower.
constexpr float quietestAtStart = -55;
// For clips that are played without a collection, which would otherwise supply the volume.
constexpr float looseClipVolume = 0.6F;
constexpr AudioManager::Fade crossFade{.step = 0.1F, .delay = 0.05F};

} // namespace

void ToolAudioManager::Describe(Type<ToolAudioManager>& type) {
    type.Field("aManager", &ToolAudioManager::aManager)
        .Field("cManager", &ToolAudioManager::cManager)
        .Field("musicManager", &ToolAudioManager::musicManager);
}

void ToolAudioManager::PlayEffect(std::string_view clipName) {
    if (const Ref<ToolAudioManager> manager = Orvik::AudioManager()) {
        manager->PlaySoundFromCollection(ACollectionType::SFX, clipName);
    }
}

void ToolAudioManager::Init() {
    if (aManager && aManager->InitializeAudioManagement()) {
        for (const ACollectionGroup group : EnumValues<ACollectionGroup>()) {
            // Reached only when initialisation succeeds. A stored 0.5 starts at -27.5 dB, where
            // the slider's scale gives -40.
            SetVolumeLevelForTrack(group, Lerp(quietestAtStart, 0.0F, PreferredVolume(group)));
        }
    }
}

SoundId ToolAudioManager::PlaySoundFromCollection(ACollectionType type) {
    return PlayAtPreferredVolume(SoundFrom(type, std::nullopt), false);
}

SoundId ToolAudioManager::PlaySoundFromCollection(ACollectionType type, std::string_view clipName) {
    return Play(SoundFrom(type, clipName));
}

SoundId ToolAudioManager::PlaySFXByName(ACollectionType type, std::string_view name) {
    // Takes only the clip from the collection. Its group and volume are dropped in favour of the
    // SFX track and the Sound's default volume.
    return Play({.track = EnumName(ACollectionGroup::SFX), .clip = SoundFrom(type, name).clip});
}

SoundId ToolAudioManager::PlayLoopedSound(ACollectionType type) {
    return PlayAtPreferredVolume(SoundFrom(type, std::nullopt), true);
}

SoundId ToolAudioManager::PlayLoopedSoundFromCollection(ACollectionType type, std::string_view clipName) {
    return PlayAtPreferredVolume(SoundFrom(type, clipName), true);
}

void ToolAudioManager::StopLoopedSound(SoundId id, float delay) {
    aManager->StopSound(id, delay);
}

SoundId ToolAudioManager::PlaySFX(const std::string& name) {
    return PlayAudioClip(musicManager->GetMusicByName(name));
}

SoundId ToolAudioManager::PlayAudioClip(const Ref<SoundClip>& clip) {
    return Play({.track = EnumName(ACollectionGroup::SFX), .clip = clip, .volume = looseClipVolume});
}

SoundId ToolAudioManager::PlayMusic(const std::string& musicName, float startTime) {
    return aManager->PlayMusicWithLoop(EnumName(ACollectionGroup::MUSIC), musicManager->GetMusicByName(musicName),
                                       crossFade, startTime);
}

void ToolAudioManager::StopMusic() {
    aManager->StopMusic();
}

float ToolAudioManager::GetCurrentTimeForMusic(SoundId id) const {
    return aManager->GetCurrentTimeOfMusic(id);
}

SoundId ToolAudioManager::PlayAdaptiveSound(const std::string& name, float startTime, bool loop, SoundId idToReplace) {
    // Built here and not sent through Play, so it gets no position from the owner.
    const AudioManager::Sound layer{.track = EnumName(ACollectionGroup::MUSIC),
                                    .clip = musicManager->GetMusicByName(name),
                                    .volume = PreferredVolume(ACollectionGroup::MUSIC),
                                    .loop = loop};
    return aManager->PlayAdaptiveSound(layer, startTime, idToReplace);
}

void ToolAudioManager::StopAdaptiveSound(SoundId id, float delay) {
    aManager->StopAdaptiveSound(id, delay);
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(SoundId id) const {
    return aManager->GetCurrentTimeOfItem(id);
}

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime) {
    if (aManager) {
        aManager->SetTrackVolume(EnumName(group), volume, fadeTime);
    }
}

float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
    // Without a manager the answer lies below every level set here, so it cannot be taken for 0
    // dB, the top of the scale.
    return aManager ? aManager->GetTrackVolume(EnumName(group)) : std::numeric_limits<float>::lowest();
}

AudioManager::Sound ToolAudioManager::SoundFrom(ACollectionType type, std::optional<std::string_view> clipName) const {
    const Ref<AudioCollection> collection = cManager->GetCollectionByName(type);
    if (!collection) {
        // The empty Sound is not held back: Play still passes it on, without a track or a clip.
        return {};
    }
    // No name and an empty name differ: only nullopt draws at random, while an empty string is
    // looked up like any other name.
    return {.track = EnumName(collection->audioGroup),
            .clip = clipName ? collection->ClipByName(*clipName) : collection->AudioClip(),
            .volume = collection->volume};
}

SoundId ToolAudioManager::PlayAtPreferredVolume(AudioManager::Sound sound, bool loop) {
    // The stored SFX preference scales the collection's volume: 0.8 at a preference of 0.5 plays
    // at 0.4. Sounds that go straight to Play skip this step.
    sound.volume *= PreferredVolume(ACollectionGroup::SFX);
    sound.loop = loop;
    return Play(std::move(sound));
}

SoundId ToolAudioManager::Play(AudioManager::Sound sound) {
    // Set last and for every sound that comes this way, so a position given by a caller would be
    // overwritten.
    sound.position = Owner().Position();
    return aManager->PlayOneShotSound(sound);
}

} // namespace Zandoro
