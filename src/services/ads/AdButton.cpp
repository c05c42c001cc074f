#include "services/ads/AdButton.h"

#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomersPathManager.h"

namespace Zandoro {

using namespace Engine;

void AdButton::Describe(Type<AdButton>& type) {
    type.Field("adWatched", &AdButton::adWatched).Field("comesFromAd", &AdButton::comesFromAd);
}

void AdButton::ShowIfPossible() const {
    const Ref<CustomersPathManager> seats = ZDGameManager::CustomerManager()->PathManager();
    if (seats->GetAvailablePathsCount() >= seats->Paths().Count() / 4) {
        Owner().SetActive(true);
    }
}

} // namespace Zandoro
