/*
 * Starts the farewell by running the InitGoodBye block of the tutor flowchart; finishing only
 * writes a log line.
 */
#include "tutorial/steps/GoodByeTutorialBlock.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialFlowcharts.h"

namespace Zandoro {

using namespace Engine;

void GoodByeTutorialBlock::Describe(Type<GoodByeTutorialBlock>& type) {
    type.Base<TutorialBlockBase>();
}

void GoodByeTutorialBlock::OnCreated() {
    Log::Info("{} - created", Owner().Name());
    // This override replaces the base's OnCreated, so the base's own setup runs only through this
    // call.
    TutorialBlockBase::OnCreated();
}

void GoodByeTutorialBlock::StartBlock() const {
    Log::Info("{} - StartBlock", Owner().Name());
    TutorialFlowcharts::Execute(TutorialFlowcharts::Tutor(), "InitGoodBye");
}

void GoodByeTutorialBlock::FinishBlock() const {
    Log::Info("{} - FinishBlock", Owner().Name());
}

} // namespace Zandoro
