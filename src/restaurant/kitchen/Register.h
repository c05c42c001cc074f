#pragma once

namespace Zandoro {

void RegisterKitchenTypes();

} // namespace Zandoro
