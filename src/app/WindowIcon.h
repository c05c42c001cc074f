#pragma once

#include <string_view>

namespace Zandoro {

/// The markup of the game's icon, the one that its desktop entry names, built into the program so that its window
/// shows the same icon wherever the game was installed or built.
std::string_view WindowIconSvg();

} // namespace Zandoro
