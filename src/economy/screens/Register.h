#pragma once

namespace Zandoro {

void RegisterScreenTypes();

} // namespace Zandoro
