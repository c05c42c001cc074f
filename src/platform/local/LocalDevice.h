#pragma once

#include "platform/Device.h"

namespace Platform {

/// A device that keeps to its data folder, as play scripts need: its clipboard is its own, and an address that it opens
/// is only logged.
class LocalDevice : public Device {
public:
    explicit LocalDevice(std::string locale = {}) : locale(std::move(locale)) {}

    std::string Identifier() override;
    std::string Locale() override { return locale; }
    float BatteryLevel() override;
    int MemoryMegabytes() override;
    std::string Clipboard() override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    bool OpenAddress(const std::string& address) final;

private:
    virtual bool Launch(const std::string& address);

    std::string identifier;
    std::string locale;
    std::string clipboard;
};

} // namespace Platform
