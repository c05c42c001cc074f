/*
 * Registers the tutorial's step blocks and their helper components with the engine in one call. A
 * new step needs both its header here and a place in one of the lists below, since the types are
 * passed as template arguments. HandTutorialBlock is listed although it is a base class; Fix,
 * GrabCoins, FreePlay and Story name it as their base in Describe, and it stands ahead of them in
 * the lists.
 */
#include "tutorial/steps/Register.h"

#include "tutorial/steps/ActivityTutorialHand.h"
#include "tutorial/steps/CookingTutorialBlock.h"
#include "tutorial/steps/DecorationTutorialBlock.h"
#include "tutorial/steps/FinishTutorialBlock.h"
#include "tutorial/steps/FirstWaveTutorialBlock.h"
#include "tutorial/steps/FixTutorialBlock.h"
#include "tutorial/steps/FreePlayTutorialBlock.h"
#include "tutorial/steps/GoodByeTutorialBlock.h"
#include "tutorial/steps/GrabCoinsTutorialBlock.h"
#include "tutorial/steps/HandMaskUI.h"
#include "tutorial/steps/IdleTutorialBlock.h"
#include "tutorial/steps/IntroTutorialBlock.h"
#include "tutorial/steps/RewardTutorialBlock.h"
#include "tutorial/steps/SecondDecorationTutorialBlock.h"
#include "tutorial/steps/StoryTutorialBlock.h"
#include "tutorial/steps/TaskTutorialBlock.h"
#include "tutorial/steps/TasterTutorial.h"

namespace Zandoro {

void RegisterTutorialStepTypes() {
    Engine::Register<HandMaskUI, HandTutorialBlock, IntroTutorialBlock, FirstWaveTutorialBlock, CookingTutorialBlock,
                     GrabCoinsTutorialBlock, FixTutorialBlock>();
    Engine::Register<DecorationTutorialBlock, GoodByeTutorialBlock, StoryTutorialBlock, FreePlayTutorialBlock,
                     IdleTutorialBlock>();
    Engine::Register<SecondDecorationTutorialBlock, RewardTutorialBlock, FinishTutorialBlock, TaskTutorialBlock,
                     ActivityTutorialHand, TasterTutorial>();
}

} // namespace Zandoro
