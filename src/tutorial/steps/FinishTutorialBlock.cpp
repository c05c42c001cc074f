/*
 * Registers StartBlock on top of the base block's type; starting the block, and finishing it
 * through StartBlock, only writes a log line.
 */
#include "tutorial/steps/FinishTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void FinishTutorialBlock::Describe(Type<FinishTutorialBlock>& type) {
    type.Base<TutorialBlockBase>().Method("StartBlock", &FinishTutorialBlock::StartBlock);
}

void FinishTutorialBlock::StartBlock() const {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

} // namespace Zandoro
