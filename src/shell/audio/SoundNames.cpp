/*
 * Looks names up in the managers of the audio template. A template or collection that cannot be
 * found makes the name fail as well.
 */
#include "shell/audio/SoundNames.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundClip.h"
#include "shell/audio/CollectionManagers.h"

namespace Zandoro::SoundNames {

using namespace Engine;

namespace {

constexpr std::string_view audioTemplate = "Services/Audio";

} // namespace

std::string TestEffect(std::string_view name) {
    const auto manager = Assets::Load<AudioCollectionManager>(audioTemplate);
    const auto effects = manager ? manager->GetCollectionByName(ACollectionType::SFX) : Ref<AudioCollection>{};
    const auto clip = effects ? effects->ClipByName(name) : Ref<SoundClip>{};
    // Finding a clip is not enough, as the lookup can give another clip for an unknown name, so
    // the asset name must match too.
    const bool isSound = name.empty() || (clip && clip->AssetName() == name);
    return isSound ? "" : "the effects collection has no sound " + std::string(name);
}

std::string TestMusic(std::string_view name) {
    const auto manager = Assets::Load<MusicCollectionManager>(audioTemplate);
    return manager && manager->GetMusicByName(std::string(name)) ? "" : "there is no music " + std::string(name);
}

} // namespace Zandoro::SoundNames
