#pragma once

#include "platform/Service.h"

#include <string>

namespace Platform {

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// A GUID that stays the same for an installation, whatever happens to its save.
    virtual std::string Identifier() { return "00000000-0000-0000-0000-000000000000"; }
    virtual std::string Model() { return "Desktop"; }
    virtual std::string OperatingSystem() { return "Linux"; }
    /// The language and country, such as "es-MX", or the language alone; empty when it is not known.
    virtual std::string Locale() { return {}; }
    /// The charge from 0 to 1, or -1 when there is no battery to tell.
    virtual float BatteryLevel() { return -1; }
    /// The system's memory, in megabytes; 0 when it is not known.
    virtual int MemoryMegabytes() { return 0; }
    virtual std::string Clipboard() { return {}; }
    virtual void SetClipboard(const std::string& /*text*/) {}
    /// Hands an http, https, mailto or market address to the desktop, and tells whether it did.
    virtual bool OpenAddress(const std::string& /*address*/) { return false; }
};

} // namespace Platform
