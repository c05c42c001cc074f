/*
 * Makes a clip from a score by opening the rendered WAV file, found under the sounds folder at the
 * score's path plus ".wav".
 */
#include "engine/audio/SoundClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Problems.h"

namespace Engine {

std::unique_ptr<Asset> SoundClip::FromScore(const ContentFile& score, std::string_view part) {
    if (!part.empty()) {
        return nullptr;
    }
    try {
        return std::make_unique<SoundClip>(Wave(BuildPaths::Sounds() / (score.path + ".wav")));
    } catch (const std::runtime_error& error) {
        throw ContentError(score.Start(), std::string("the build has not rendered this score: ") + error.what());
    }
}

SoundClip::SoundClip(Wave wave) : wave(std::move(wave)) {
    // Hands over the member by way of the clip, since the parameter of the same name has been
    // moved from.
    Audio::Prepare(*this);
}

} // namespace Engine
