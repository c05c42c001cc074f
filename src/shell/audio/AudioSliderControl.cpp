/*
 * Sets the slider from the stored volume, then passes each change on to the track's level and the
 * on/off picture. The value is stored at start if no key exists yet, and again on each pointer
 * release.
 */
#include "shell/audio/AudioSliderControl.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/Orvik.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float silentDecibels = -80;

} // namespace

void AudioSliderControl::Describe(Type<AudioSliderControl>& type) {
    type.Field("audioChannel", &AudioSliderControl::audioChannel)
        .Field("statusImage", &AudioSliderControl::statusImage)
        .Field("onSprite", &AudioSliderControl::onSprite)
        .Field("offSprite", &AudioSliderControl::offSprite);
}

void AudioSliderControl::OnStarted() {
    slider = Owner().Get<Slider>();
    // Set before Apply is added as a listener; the call at the end then brings track and picture
    // in line once.
    slider->SetValueQuietly(PreferredVolume(audioChannel));
    slider->onValueChanged.Add(this, &AudioSliderControl::Apply);
    if (!Preferences::HasKey(EnumName(audioChannel))) {
        Store();
        Log::Info("The value: {}", slider->Value());
    }
    Apply(slider->Value());
}

void AudioSliderControl::Apply(float value) {
    // A straight line in decibels: 1 gives 0 dB, 0.5 gives -40 and 0 gives -80.
    Orvik::AudioManager()->SetVolumeLevelForTrack(audioChannel, Lerp(silentDecibels, 0.0F, value));
    if (statusImage && onSprite && offSprite) {
        // Only an exact 0 shows the off sprite; 0.01 still counts as on.
        statusImage->SetSprite(value != 0 ? onSprite : offSprite);
    }
}

void AudioSliderControl::OnPointerUp(const PointerEvent& /*event*/) {
    if (slider) {
        Store();
    }
}

void AudioSliderControl::Store() const {
    Preferences::SetFloat(EnumName(audioChannel), slider->Value());
}

} // namespace Zandoro
