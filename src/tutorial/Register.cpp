/*
 * Makes the tutorial's components and flowchart commands known to the engine in a single call.
 */
#include "tutorial/Register.h"

#include "tutorial/BasicTutorialBlock.h"
#include "tutorial/CallTutorialBlockFunction.h"
#include "tutorial/SetTutorialBlockState.h"
#include "tutorial/TutorialActionsInFlowcharts.h"
#include "tutorial/TutorialBlocksPatch.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRecipeCheck.h"
#include "tutorial/WaitForTutorialMoment.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

// The types are template arguments, so a new one needs its include above as well as a place in one
// of these lists.
void RegisterTutorialTypes() {
    Engine::Register<TutorialManager, TutorialBlockBase, BasicTutorialBlock, TutorialBlocksPatch>();
    Engine::Register<SetTutorialBlockState, CallTutorialBlockFunction, WaitForTutorialMoment>();
    Engine::Register<TutorialRecipeCheck, ZDTutorialManager, TutorialActionsInFlowcharts>();
}

} // namespace Zandoro
