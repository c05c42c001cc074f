/*
 * Hides the first child of the hand at the current index, and only logs when the index is outside
 * the list.
 */
#include "tutorial/CookingTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void CookingTutorialBlock::DisableSpriteHand() const {
    Log::Info("-- DISABLE SPRITE HAND --");
    if (hands.HasIndex(index)) {
        hands[index]->Child(0)->SetActive(false);
    }
}

} // namespace Zandoro
