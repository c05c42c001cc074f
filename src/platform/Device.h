#pragma once

#include "platform/Service.h"

#include <string>

namespace Platform {

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// 32 hexadecimal digits that stay the same for an installation, whatever happens to its save.
    virtual std::string Identifier() { return std::string(32, '0'); }
    virtual std::string Model() { return "Desktop"; }
    virtual std::string OperatingSystem() { return "Linux"; }
    /// The language and country, such as "es-MX", or the language alone; empty when it is not known.
    virtual std::string Locale() { return {}; }
    /// Hands an http, https, mailto or market address to the desktop, and tells whether it did.
    virtual bool OpenAddress(const std::string& /*address*/) { return false; }
};

} // namespace Platform
