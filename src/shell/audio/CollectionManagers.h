#pragma once

#include "engine/scene/Component.h"
#include "shell/audio/AudioCollection.h"

namespace Zandoro {

/// Holds the sound collections by their type.
class AudioCollectionManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioCollectionManager>& type);

    Engine::Ref<AudioCollection> GetCollectionByName(ACollectionType type) const {
        return audioCollection.ValueOrDefault(type);
    }

private:
    OrvikSerializableDictionary<ACollectionType, Engine::Ref<AudioCollection>> audioCollection;
};

/// Holds the pieces of music by their names.
class MusicCollectionManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<MusicCollectionManager>& type);

    Engine::Ref<Engine::SoundClip> GetMusicByName(const std::string& name) const {
        return musicCollection.ValueOrDefault(name);
    }

private:
    ClipsByName musicCollection;
};

} // namespace Zandoro
