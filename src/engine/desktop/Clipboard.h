#pragma once

#include <string>

/// The desktop's clipboard; it needs a window.
namespace Engine::Clipboard {

std::string Read();
/// A failure is logged.
void Write(const std::string& text);

} // namespace Engine::Clipboard
