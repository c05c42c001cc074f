#pragma once

#include "engine/core/Event.h"

#include <string>

/// Lets any part of the game rewrite dialogue text before it is shown.
namespace Flow::StringSubstituter {

/// Each handler is given the text, and gives it back.
Engine::Relay<std::string>& Handlers();
/// Passes the text through the handlers until they leave it alone, five times at most.
std::string Substitute(std::string text);

} // namespace Flow::StringSubstituter
