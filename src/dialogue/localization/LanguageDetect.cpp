/*
 * Reads the device's locale and can cut it at the first hyphen: "es-MX" gives "es", and "en" stays
 * whole.
 */
#include "dialogue/localization/LanguageDetect.h"

#include "platform/Device.h"

namespace Lexora::LanguageDetect {

std::string GetISODetected() {
    const std::string locale = GetISODevice();
    return locale.substr(0, locale.find('-'));
}

std::string GetISODevice() {
    const std::string locale = Platform::Device::Current().Locale();
    return locale.empty() ? "en" : locale;
}

} // namespace Lexora::LanguageDetect
