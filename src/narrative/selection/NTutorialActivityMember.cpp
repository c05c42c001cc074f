/*
 * Tells whether a tutorial block has reached the state that a member waits for, by looking the
 * block up under its key at each call.
 */
#include "narrative/selection/NTutorialActivityMember.h"

#include "engine/core/Log.h"
#include "narrative/data/NActivityData.h"
#include "tutorial/TutorialManager.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NTutorialActivityMember::Describe(Type<NTutorialActivityMember>& type) {
    type.Field("activities", &NTutorialActivityMember::activities)
        .Field("tutorialKey", &NTutorialActivityMember::tutorialKey)
        .Field("executionType", &NTutorialActivityMember::executionType);
}

bool NTutorialActivityMember::GetState() const {
    // Held in a local so that `found` stays valid to the end of the method.
    const auto blocks = Zandoro::TutorialManager::Blocks();
    const auto found = blocks.find(tutorialKey);
    if (found == blocks.end()) {
        Log::Error("An activity names the unknown tutorial block {}.", EnumName(tutorialKey));
        return false;
    }
    const Zandoro::TutorialBlock& block = *found->second;
    // A block that was triggered but is not finished satisfies Triggered and fails the other two.
    switch (executionType) {
    case NTutorialActivityMemberExecutionType::Finished:
        return block.Finished();
    case NTutorialActivityMemberExecutionType::Triggered:
        return block.Triggered();
    case NTutorialActivityMemberExecutionType::TriggeredAndFinished:
        return block.Triggered() && block.Finished();
    }
    return false;
}

} // namespace Kestrune::NarrativeEngine
