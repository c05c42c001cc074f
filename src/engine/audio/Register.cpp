/*
 * Makes the audio types known, has ".abc" files loaded as sound clips and adds the check that a
 * named mixer group exists.
 */
#include "engine/audio/Register.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"

namespace Engine {
namespace {

std::string TestGroupName(std::string_view name) {
    // If no mixer is loaded, a name gets the same message as one that the mixer lacks.
    const auto mixer = Assets::Load<AudioMixer>(AudioMixer::path);
    return mixer && mixer->Groups().Contains(name) ? "" : "the mixer has no group \"" + std::string(name) + "\"";
}

} // namespace

void RegisterAudioTypes() {
    Register<AudioMixer, AudioSource, SoundClip>();
    Assets::AddFormat(".abc", SoundClip::FromScore);
    Checks::AddNameKind(AudioMixer::groupKind, TestGroupName);
}

} // namespace Engine
