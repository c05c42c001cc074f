/*
 * Waits `delay` real seconds from the component's start, a value taken from content, then executes
 * "Init" on the taster's flowchart.
 */
#include "tutorial/steps/TasterTutorial.h"

#include "engine/core/Type.h"
#include "tutorial/TutorialFlowcharts.h"

namespace Zandoro {

using namespace Engine;

void TasterTutorial::Describe(Type<TasterTutorial>& type) {
    type.Field("delay", &TasterTutorial::delay);
}

Routine TasterTutorial::TalkAfterDelay() {
    co_await RealSeconds(delay);
    TutorialFlowcharts::Execute(TutorialFlowcharts::Taster(), "Init");
}

} // namespace Zandoro
