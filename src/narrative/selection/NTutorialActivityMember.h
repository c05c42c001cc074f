#pragma once

#include "engine/core/TypeInfo.h"
#include "narrative/Declarations.h"
#include "tutorial/TutorialKeys.h"

namespace Kestrune::NarrativeEngine {

enum class NTutorialActivityMemberExecutionType { Finished, Triggered, TriggeredAndFinished };

/// The only company that an activity keeps while a tutorial block is in a certain state.
class NTutorialActivityMember {
public:
    static void Describe(Engine::Type<NTutorialActivityMember>& type);

    /// Whether the block is in that state; false when the tutorial has no such block.
    bool GetState() const;

    const ActivityList& Activities() const { return activities; }
    Zandoro::TutorialKeys TutorialKey() const { return tutorialKey; }
    NTutorialActivityMemberExecutionType ExecutionType() const { return executionType; }

private:
    ActivityList activities;
    Zandoro::TutorialKeys tutorialKey{};
    NTutorialActivityMemberExecutionType executionType = NTutorialActivityMemberExecutionType::TriggeredAndFinished;
};

} // namespace Kestrune::NarrativeEngine
