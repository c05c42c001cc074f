/*
 * Keeps the voices of a run, their mix levels and the clock that times them. Play only adds a
 * voice and returns its handle; the device hears of it in Update, which passes on each voice's
 * changes and then drops those that have ended.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

#include <list>
#include <map>

namespace Engine::Audio {
namespace {

struct State {
    std::unique_ptr<AudioDevice> device;
    std::list<Voice> voices;
    AudioDevice::VoiceId lastId = 0;
    Event<const SoundClip&> clipStarted;

    std::map<std::string, float, std::less<>> groupLevels;
    float masterVolume = 1;

    bool paused = false;
    /// Real time; set from a pause until the first frame after it, which is when real time catches up.
    std::optional<double> haltedAt;
    double secondsHalted = 0;
};

RunLocal<State> state;

} // namespace

void Install(std::unique_ptr<AudioDevice> device) {
    state->device = std::move(device);
}

void Update() {
    // If a pause begins at 10 and the first later frame is at 25, 15 seconds are added here, so
    // that Now goes on from 10 without a jump.
    if (state->haltedAt && !state->paused && Time::Real() > *state->haltedAt) {
        state->secondsHalted += Time::Real() - *state->haltedAt;
        state->haltedAt.reset();
    }
    if (state->device) {
        for (Voice& voice : state->voices) {
            voice.Tell(*state->device);
        }
    }
    // Comes after the telling, or a stopped voice would vanish before the device heard of its
    // stop.
    state->voices.remove_if([](const Voice& voice) { return !voice.IsPlaying(); });
}

void SetPaused(bool paused) {
    state->paused = paused;
    // A second pause before the clock has caught up keeps the first halt, so no paused time is
    // lost.
    if (paused && !state->haltedAt) {
        state->haltedAt = Time::Real();
    }
    if (state->device) {
        state->device->SetPaused(paused);
    }
}

double Now() {
    return state->haltedAt.value_or(Time::Real()) - state->secondsHalted;
}

Ref<Voice> Play(const Ref<SoundClip>& clip, float volume, std::string group) {
    // The clip must not be empty, as it is dereferenced at once.
    const SoundClip& sound = *clip;
    Voice& voice = state->voices.emplace_back(clip, ++state->lastId);
    voice.SetVolume(volume);
    voice.SetGroup(std::move(group));
    // Raised once volume and group are set, but before the device knows of the voice.
    state->clipStarted.Raise(sound);
    return voice;
}

void Prepare(const SoundClip& clip) {
    if (state->device) {
        state->device->Prepare(clip.Samples());
    }
}

Event<const SoundClip&>& ClipStarted() {
    return state->clipStarted;
}

float GroupLevel(std::string_view group) {
    const auto found = state->groupLevels.find(group);
    return found == state->groupLevels.end() ? 0 : found->second;
}

void SetGroupLevel(std::string_view group, float decibels) {
    state->groupLevels.insert_or_assign(std::string(group), decibels);
}

float MasterVolume() {
    return state->masterVolume;
}

void SetMasterVolume(float volume) {
    state->masterVolume = Clamp01(volume);
}

} // namespace Engine::Audio
