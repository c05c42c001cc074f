/*
 * Registers the four celebrations as fields under fixed names, which have to match the data that
 * fills them; the accessors in the header then hand them out.
 */
#include "restaurant/overlays/BFDsManager.h"

#include "economy/unlocks/UnlockBFD.h"
#include "engine/scene/Object.h"
#include "restaurant/overlays/NewCustomerBFD.h"
#include "restaurant/overlays/RatingBFD.h"
#include "restaurant/overlays/WaveEndBFD.h"

namespace Zandoro {

using namespace Engine;

void BFDsManager::Describe(Type<BFDsManager>& type) {
    type.Field("waveEndBfd", &BFDsManager::waveEndBfd)
        .Field("unlockBfd", &BFDsManager::unlockBfd)
        .Field("newCustomerBfd", &BFDsManager::newCustomerBfd)
        .Field("ratingBfd", &BFDsManager::ratingBfd);
}

} // namespace Zandoro
