#pragma once

#include "tutorial/DelayedTutorialCommand.h"
#include "tutorial/TutorialKeys.h"

namespace Zandoro {

/// `SetTutorialBlockState: {key: Intro, state: Finish}` triggers or finishes a tutorial block.
class SetTutorialBlockState final : public DelayedTutorialCommand {
public:
    enum class BlockState { Trigger, Finish };

    static void Describe(Engine::Type<SetTutorialBlockState>& type);

private:
    void Act() override;

    TutorialKeys key = TutorialKeys::None;
    BlockState state = BlockState::Trigger;
};

} // namespace Zandoro
