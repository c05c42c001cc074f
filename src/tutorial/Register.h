#pragma once

namespace Zandoro {

void RegisterTutorialTypes();

} // namespace Zandoro
