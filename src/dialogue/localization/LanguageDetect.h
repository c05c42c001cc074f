#pragma once

#include <string>

/// The language that the player's desktop speaks.
namespace Lexora::LanguageDetect {

/// "es"; "en" when it is not known.
std::string GetISODetected();
/// "es-MX"; "en" when it is not known.
std::string GetISODevice();

} // namespace Lexora::LanguageDetect
