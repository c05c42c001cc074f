/*
 * Registers the two dictionaries as fields by name. A key that is missing from them looks up as an
 * empty reference, not as an error.
 */
#include "shell/audio/CollectionManagers.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Type.h"

namespace Zandoro {

void AudioCollectionManager::Describe(Engine::Type<AudioCollectionManager>& type) {
    type.Field("audioCollection", &AudioCollectionManager::audioCollection);
}

void MusicCollectionManager::Describe(Engine::Type<MusicCollectionManager>& type) {
    type.Field("musicCollection", &MusicCollectionManager::musicCollection);
}

} // namespace Zandoro
