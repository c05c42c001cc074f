/*
 * Names the four references for content to fill in. The class has no setters, so this description
 * is how they get their values.
 */
#include "economy/unlocks/UnlocksManager.h"

#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "engine/scene/Object.h"
#include "restaurant/session/AdUnlocks.h"

namespace Zandoro {

using namespace Engine;

void UnlocksManager::Describe(Type<UnlocksManager>& type) {
    type.Field("miscUnlocks", &UnlocksManager::miscUnlocks)
        .Field("adUnlocks", &UnlocksManager::adUnlocks)
        .Field("storyUnlocks", &UnlocksManager::storyUnlocks)
        .Field("charToUnlock", &UnlocksManager::charToUnlock);
}

} // namespace Zandoro
