/*
 * Passes the lesson's free wave on to the customer manager, which starts it.
 */
#include "tutorial/FreePlayTutorialBlock.h"

#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"

namespace Zandoro {

void FreePlayTutorialBlock::FreePlayWatchAd() {
    ZDGameManager::CustomerManager()->StartWave();
}

} // namespace Zandoro
