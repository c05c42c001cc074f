/*
 * Finds out what the device has to tell: an identifier kept in a file, and battery and memory
 * figures from the Linux system. It also filters addresses by scheme before the virtual Launch
 * gets them.
 */
#include "platform/local/LocalDevice.h"

#include <algorithm>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"

namespace Platform {

using namespace Engine;

std::string LocalDevice::Identifier() {
    if (identifier.empty()) {
        const std::filesystem::path file = Files::DataFolder() / "device-id";
        // A file that does not parse counts as no file: a new identifier is made and later written
        // over it.
        const std::optional<Guid> kept = Guid::Parse(Text::Trim(Files::Read(file).value_or("")));
        identifier = (kept ? *kept : Guid::New()).ToString();
        if (!kept) {
            // Not kept by a start that is then refused, which leaves the data folder as it was.
            Preferences::WriteWhenReleased([file, made = identifier] {
                if (!Files::Replace(file, made)) {
                    Log::Warning("The device's identifier will last for this run only");
                }
            });
        }
    }
    return identifier;
}

bool LocalDevice::OpenAddress(const std::string& address) {
    const auto hasScheme = [lower = Text::ToLower(address)](std::string_view start) {
        return lower.starts_with(start);
    };
    if (std::ranges::none_of(std::array{"http://", "https://", "mailto:", "market://"}, hasScheme)) {
        Log::Error("Will not open the address {}", address);
        return false;
    }
    return Launch(address);
}

float LocalDevice::BatteryLevel() {
    constexpr float percent = 100;
    const std::optional<std::string> capacity = Files::Read("/sys/class/power_supply/BAT0/capacity");
    // A negative level means that none is known, as on a machine without this battery. Otherwise
    // "85" and a line break become 0.85, since stoi stops at the break.
    if (!capacity || !Text::IsDigits(Text::Trim(*capacity))) {
        return -1;
    }
    return static_cast<float>(std::stoi(*capacity)) / percent;
}

int LocalDevice::MemoryMegabytes() {
    constexpr long long megabyte = 1024 * 1024;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying, so that a 32-bit `long` does not overflow: 4194304 pages of 4096
    // bytes give 16384. The result is 0 when sysconf cannot answer.
    return pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<long long>(pages) * pageSize / megabyte) : 0;
}

bool LocalDevice::Launch(const std::string& address) {
    Log::Info("Opening {}", address);
    return true;
}

} // namespace Platform
