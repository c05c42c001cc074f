#include "tutorial/Register.h"

#include "tutorial/BasicTutorialBlock.h"
#include "tutorial/CallTutorialBlockFunction.h"
#include "tutorial/CookingTutorialBlock.h"
#include "tutorial/DecorationTutorialBlock.h"
#include "tutorial/FirstWaveTutorialBlock.h"
#include "tutorial/FixTutorialBlock.h"
#include "tutorial/FreePlayTutorialBlock.h"
#include "tutorial/GoodByeTutorialBlock.h"
#include "tutorial/GrabCoinsTutorialBlock.h"
#include "tutorial/HandMaskUI.h"
#include "tutorial/IdleTutorialBlock.h"
#include "tutorial/IntroTutorialBlock.h"
#include "tutorial/SetTutorialBlockState.h"
#include "tutorial/StoryTutorialBlock.h"
#include "tutorial/TutorialActionsInFlowcharts.h"
#include "tutorial/TutorialBlocksPatch.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRecipeCheck.h"
#include "tutorial/TutorialStepMarkers.h"
#include "tutorial/WaitForTutorialMoment.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

void RegisterTutorialTypes() {
    Engine::Register<TutorialManager, TutorialBlockBase, BasicTutorialBlock, TutorialBlocksPatch>();
    Engine::Register<SetTutorialBlockState, CallTutorialBlockFunction, WaitForTutorialMoment>();
    Engine::Register<TutorialRecipeCheck, HandMaskUI, ZDTutorialManager, TutorialActionsInFlowcharts>();
    Engine::Register<HandTutorialBlock, IntroTutorialBlock, FirstWaveTutorialBlock, CookingTutorialBlock,
                     GrabCoinsTutorialBlock, FixTutorialBlock>();
    Engine::Register<DecorationTutorialBlock, GoodByeTutorialBlock, StoryTutorialBlock, FreePlayTutorialBlock,
                     IdleTutorialBlock>();
    Engine::Register<SecondDecorationTutorialBlock, RewardTutorialBlock, FinishTutorialBlock, TaskTutorialBlock,
                     ActivityTutorialHand, TasterTutorial>();
}

} // namespace Zandoro
