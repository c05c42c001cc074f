/*
 * Describes the mixer's one field, its list of group names.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Type.h"

namespace Engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups);
}

} // namespace Engine
