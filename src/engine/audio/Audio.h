#pragma once

#include "engine/audio/Voice.h"
#include "engine/core/Event.h"

#include <memory>

/// Everything that sounds, mixed in named groups under one master volume.
namespace Engine::Audio {

/// Until there is one, all plays in silence. Install it before the content is loaded.
void Install(std::unique_ptr<AudioDevice> device);
/// Once a frame: tells the device what has started, changed and stopped.
void Update();
/// While the game is minimised.
void SetPaused(bool paused);
/// Real seconds since the run began, less those spent paused.
double Now();

/// The handle empties once the voice has ended.
Ref<Voice> Play(const Ref<SoundClip>& clip, float volume = 1, std::string group = {});
void Prepare(const SoundClip& clip);
Event<const SoundClip&>& ClipStarted();

/// In decibels; 0, which changes nothing, until it is set.
float GroupLevel(std::string_view group);
void SetGroupLevel(std::string_view group, float decibels);
/// From 0 to 1.
float MasterVolume();
void SetMasterVolume(float volume);

} // namespace Engine::Audio
