#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "framework/OrvikSerializableDictionary.h"

namespace Engine {
class SoundClip;
}

namespace Zandoro {

enum class ACollectionType { Miaus, SFX };

/// A member's name is that of its mixer group, and the preference key of its volume.
enum class ACollectionGroup { SFX, MUSIC };

/// The volume that the player chose for the group, from 0 to 1.
float PreferredVolume(ACollectionGroup group);

/// Clips that play on one track, at one volume.
class BaseAudioCollection : public Engine::Asset {
public:
    static void Describe(Engine::Type<BaseAudioCollection>& type);

    /// Empty when out of range.
    Engine::Ref<Engine::SoundClip> operator[](int index) const;
    /// One at random.
    Engine::Ref<Engine::SoundClip> AudioClip() const;
    /// An unknown name gives the first clip, and an empty one none.
    Engine::Ref<Engine::SoundClip> ClipByName(std::string_view name) const;

    ACollectionGroup audioGroup = ACollectionGroup::MUSIC;
    float volume = 1;

private:
    Engine::List<Engine::Ref<Engine::SoundClip>> audioClips;
};

class AudioCollection final : public BaseAudioCollection {};

using ClipsByName = OrvikSerializableDictionary<std::string, Engine::Ref<Engine::SoundClip>>;

/// A collection whose clips also go by names of their own.
class MusicCollection final : public BaseAudioCollection {
public:
    static void Describe(Engine::Type<MusicCollection>& type);

    Engine::Ref<Engine::SoundClip> GetMusicByName(const std::string& name) const;

private:
    ClipsByName musicCollection;
};

} // namespace Zandoro
