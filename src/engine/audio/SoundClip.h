#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Wave.h"

namespace Engine {

struct ContentFile;

/// A sound or a piece of music. In the content it is a score, which the build has turned into a WAV file.
class SoundClip final : public Asset {
public:
    /// The asset format of scores.
    static std::unique_ptr<Asset> FromScore(const ContentFile& score, std::string_view part);

    /// Has the samples read in the background, if there is a device to play them.
    explicit SoundClip(Wave wave);

    /// In seconds.
    float Length() const { return static_cast<float>(wave.Seconds()); }
    const Wave& Samples() const { return wave; }

private:
    Wave wave;
};

} // namespace Engine
