#pragma once

namespace Zandoro {

void RegisterFrameworkTypes();

} // namespace Zandoro
