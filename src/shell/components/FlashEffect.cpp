/*
 * Enables an image briefly and disables it again in a routine, which needs spriteIMG to be set, by
 * its field or by OnStarted.
 */
#include "shell/components/FlashEffect.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Ref<FlashEffect>> instance;

} // namespace

void FlashEffect::Describe(Type<FlashEffect>& type) {
    type.Field("spriteIMG", &FlashEffect::spriteIMG).Method("MakeFlash", &FlashEffect::MakeFlash);
}

Ref<FlashEffect> FlashEffect::Instance() {
    return *instance;
}

void FlashEffect::OnStarted() {
    *instance = this;
    // An assigned image takes precedence over the owner's own.
    if (!spriteIMG) {
        spriteIMG = Owner().Get<Image>();
    }
}

Routine FlashEffect::MakeFlashCo() {
    spriteIMG->SetEnabled(true);
    Log::Info("FLASHING SOUND");
    // A single wait would halve the flash.
    co_await NextFrame();
    co_await NextFrame();
    spriteIMG->SetEnabled(false);
}

} // namespace Zandoro
