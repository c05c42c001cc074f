#pragma once

namespace Zandoro {

void RegisterCustomerTypes();

} // namespace Zandoro
