/*
 * Waits a second, then shows the first entry of Tittles. If the list or that entry is empty it
 * hides the picture, without trying later entries.
 */
#include "dialogue/localization/LocalizedTittle.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Lexora {

using namespace Engine;

void LocalizedTittle::Describe(Type<LocalizedTittle>& type) {
    type.Field("picture", &LocalizedTittle::picture).Field("Tittles", &LocalizedTittle::Tittles);
}

Routine LocalizedTittle::ShowTitle() {
    co_await Seconds(1);
    if (!Tittles.empty() && Tittles.front()) {
        picture->SetSprite(Tittles.front());
    } else {
        picture->SetEnabled(false);
    }
}

} // namespace Lexora
