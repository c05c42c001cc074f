#pragma once

namespace Zandoro {

void RegisterShellTypes();

} // namespace Zandoro
