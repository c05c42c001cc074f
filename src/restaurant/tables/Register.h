#pragma once

namespace Zandoro {

void RegisterTableTypes();

} // namespace Zandoro
