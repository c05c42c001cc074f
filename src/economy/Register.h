#pragma once

namespace Zandoro {

/// Lets content name the inventory, the stores and the screens that spend money.
void RegisterEconomyTypes();

} // namespace Zandoro
