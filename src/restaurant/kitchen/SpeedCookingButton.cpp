#include "restaurant/kitchen/SpeedCookingButton.h"

#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void SpeedCookingButton::Describe(Type<SpeedCookingButton>& type) {
    type.Field("adButton", &SpeedCookingButton::adButton).State("isInUse", &SpeedCookingButton::isInUse);
}

void SpeedCookingButton::ShowIfPossible() {
    if (ZDTutorialManager::isTutorialFinished()) {
        adButton->SetActive(true);
    }
}

void SpeedCookingButton::WatchForEmptyRestaurant() {
    watch.Stop();
    watch = StartRoutine(HideIfRestaurantIsEmpty());
}

Routine SpeedCookingButton::HideIfRestaurantIsEmpty() {
    const Ref<CustomersPathManager> seats = ZDGameManager::CustomerManager()->PathManager();
    co_await Until([&] { return !isInUse && seats->CheckIfRestaurantEmpty(); });
    adButton->SetActive(false);
}

} // namespace Zandoro
