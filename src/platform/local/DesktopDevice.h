#pragma once

#include "platform/local/LocalDevice.h"

namespace Platform {

/// The player's own desktop, with its language, its clipboard and its browser.
class DesktopDevice final : public LocalDevice {
public:
    DesktopDevice();

    std::string Model() override;
    std::string OperatingSystem() override;
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;

private:
    bool Launch(const std::string& address) override;
};

} // namespace Platform
