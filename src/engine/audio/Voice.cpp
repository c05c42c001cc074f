#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"

#include <cmath>

namespace Engine {
namespace {

float GainOf(float decibels) {
    constexpr float decibelsPerTenfold = 20;
    return std::pow(10.0F, decibels / decibelsPerTenfold);
}

} // namespace

Voice::Voice(Ref<SoundClip> clip, AudioDevice::VoiceId id) : clip(std::move(clip)), id(id), origin(Audio::Now()) {}

bool Voice::IsPlaying() const {
    return !stopped && (loop || Audio::Now() - origin < clip->Length());
}

double Voice::Position() const {
    const double length = clip->Length();
    const double elapsed = Audio::Now() - origin;
    return loop && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void Voice::Seek(double seconds) {
    startPosition = std::clamp<double>(seconds, 0, clip->Length());
    origin = Audio::Now() - startPosition;
    needsStart = true;
}

void Voice::SetLoop(bool value) {
    // A loop that is let go plays out the round that it is in.
    origin = Audio::Now() - Position();
    loop = value;
}

void Voice::Tell(AudioDevice& device) {
    // A clip that runs out is left to end on the device, which is a little behind the clock.
    if (stopped || needsStart) {
        device.Stop(id);
    }
    if (stopped) {
        return;
    }
    const AudioDevice::Settings settings{Clamp01(volume) * GainOf(Audio::GroupLevel(group)) * Audio::MasterVolume(),
                                         loop};
    if (std::exchange(needsStart, false)) {
        device.Start(id, clip->Samples(), startPosition, settings);
    } else if (settings != told) {
        device.Change(id, settings);
    }
    told = settings;
}

} // namespace Engine
