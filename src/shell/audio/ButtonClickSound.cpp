/*
 * Listens for control clicks only while active. Taking the listener off on deactivation keeps a
 * later activation from adding a second one and doubling the sound.
 */
#include "shell/audio/ButtonClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"

namespace Zandoro {

using namespace Engine;

void ButtonClickSound::OnActivated() {
    Control::AnyClicked().Add(this, &ButtonClickSound::Click);
}

void ButtonClickSound::OnDeactivated() {
    Control::AnyClicked().RemoveAllOf(this);
}

void ButtonClickSound::Click() {
    const Ref<AudioSource> source = Owner().Get<AudioSource>();
    source->PlayOneShot(source->Clip());
}

} // namespace Zandoro
