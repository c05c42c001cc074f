#pragma once

namespace Zandoro {

void RegisterServiceTypes();

} // namespace Zandoro
