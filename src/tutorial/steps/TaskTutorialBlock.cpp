/*
 * Registers `StartBlock` by name on top of the base's description; the method writes a log line
 * that names the owner.
 */
#include "tutorial/steps/TaskTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void TaskTutorialBlock::Describe(Type<TaskTutorialBlock>& type) {
    type.Base<TutorialBlockBase>().Method("StartBlock", &TaskTutorialBlock::StartBlock);
}

void TaskTutorialBlock::StartBlock() const {
    Log::Info("{} - StartIntroBlock", Owner().Name());
}

} // namespace Zandoro
