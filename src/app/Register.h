#pragma once

namespace Zandoro {

/// Makes every class and content rule of the game known, the engine's included. Harmless to repeat.
void RegisterAllTypes();

} // namespace Zandoro
