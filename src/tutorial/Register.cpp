#include "tutorial/Register.h"

#include "tutorial/BasicTutorialBlock.h"
#include "tutorial/CallTutorialBlockFunction.h"
#include "tutorial/SetTutorialBlockState.h"
#include "tutorial/TutorialBlocksPatch.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRecipeCheck.h"

namespace Zandoro {

void RegisterTutorialTypes() {
    Engine::Register<TutorialManager, TutorialBlockBase, BasicTutorialBlock, TutorialBlocksPatch>();
    Engine::Register<SetTutorialBlockState, CallTutorialBlockFunction>();
    Engine::Register<TutorialRecipeCheck>();
}

} // namespace Zandoro
