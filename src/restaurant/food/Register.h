#pragma once

namespace Zandoro {

void RegisterFoodTypes();

} // namespace Zandoro
