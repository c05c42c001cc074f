#pragma once

#include "play/Words.h"

#include <functional>
#include <optional>

namespace Play {

/// Reads something of the running game; none when there is no such thing now.
using Value = std::function<std::optional<std::string>()>;

/// Reads `var VAR`, `pref KEY`, `field TARGET.FIELD`, `text TARGET` or `count TARGET`. Empty, with the words left
/// alone, when they begin with none of these.
Value ReadValue(Words& words);

/// Reads what follows `set`, and gives the step that sets it.
std::function<void()> ReadAssignment(Words& words);

} // namespace Play
