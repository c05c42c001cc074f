/*
 * Finds clips by index, at random, by asset name or by dictionary key, and reads a group's volume
 * preference. The random pick and the fallback of the name search use the checked index operator,
 * so an empty list yields an empty reference.
 */
#include "shell/audio/AudioCollection.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"

namespace Zandoro {

using namespace Engine;

float PreferredVolume(ACollectionGroup group) {
    // Full volume until a preference is stored; stored values outside 0 to 1 are clamped.
    return Clamp01(Preferences::GetFloat(EnumName(group), 1));
}

void BaseAudioCollection::Describe(Type<BaseAudioCollection>& type) {
    type.Field("audioGroup", &BaseAudioCollection::audioGroup)
        .Field("volume", &BaseAudioCollection::volume)
        .Field("audioClips", &BaseAudioCollection::audioClips);
}

Ref<SoundClip> BaseAudioCollection::operator[](int index) const {
    return audioClips.HasIndex(index) ? audioClips[index] : Ref<SoundClip>{};
}

Ref<SoundClip> BaseAudioCollection::AudioClip() const {
    return (*this)[Random::Range(0, audioClips.Count())];
}

Ref<SoundClip> BaseAudioCollection::ClipByName(std::string_view name) const {
    if (name.empty()) {
        return {};
    }
    // Searches from the back, so the last of several clips with the same name wins.
    const auto found = std::find_if(audioClips.rbegin(), audioClips.rend(),
                                    [name](const Ref<SoundClip>& clip) { return clip->AssetName() == name; });
    return found == audioClips.rend() ? (*this)[0] : *found;
}

void MusicCollection::Describe(Type<MusicCollection>& type) {
    type.Base<BaseAudioCollection>().Field("musicCollection", &MusicCollection::musicCollection);
}

Ref<SoundClip> MusicCollection::GetMusicByName(const std::string& name) const {
    // Unlike ClipByName, an unknown name does not fall back to the first clip.
    return musicCollection.ValueOrDefault(name);
}

} // namespace Zandoro
