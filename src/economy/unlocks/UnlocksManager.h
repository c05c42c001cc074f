/*
 * Groups the references to four unlock components, so that whoever holds this manager reaches them
 * all through it. A reference that content leaves unset is returned empty.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

// Declarations are enough to hold and return references; code that calls into one of the four
// includes its header itself.
class AdUnlocks;
class CharactersToUnlock;
class MiscUnlocks;
class StoryUnlocks;

/// Hands out the four keepers of what is unlocked rather than bought.
class UnlocksManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<UnlocksManager>& type);

    const Engine::Ref<MiscUnlocks>& Miscellaneous() const { return miscUnlocks; }
    const Engine::Ref<AdUnlocks>& Ads() const { return adUnlocks; }
    const Engine::Ref<StoryUnlocks>& Stories() const { return storyUnlocks; }
    const Engine::Ref<CharactersToUnlock>& charactersToUnlock() const { return charToUnlock; }

private:
    Engine::Ref<MiscUnlocks> miscUnlocks;
    Engine::Ref<AdUnlocks> adUnlocks;
    Engine::Ref<StoryUnlocks> storyUnlocks;
    Engine::Ref<CharactersToUnlock> charToUnlock;
};

} // namespace Zandoro
