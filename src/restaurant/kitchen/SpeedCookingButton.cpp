#include "restaurant/kitchen/SpeedCookingButton.h"

#include "engine/scene/Object.h"

namespace Zandoro {

using namespace Engine;

void SpeedCookingButton::Describe(Type<SpeedCookingButton>& type) {
    type.Field("adButton", &SpeedCookingButton::adButton);
}

} // namespace Zandoro
