#include "platform/local/LocalDevice.h"

#include "engine/core/Files.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Platform {

using namespace Engine;

std::string LocalDevice::Identifier() {
    if (identifier.empty()) {
        const std::filesystem::path file = Files::DataFolder() / "device-id";
        const std::optional<Guid> kept = Guid::Parse(Text::Trim(Files::Read(file).value_or("")));
        identifier = (kept ? *kept : Guid::New()).ToString();
        if (!kept && !Files::Replace(file, identifier)) {
            Log::Warning("The device's identifier will last for this run only");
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

bool LocalDevice::Launch(const std::string& address) {
    Log::Info("Opening {}", address);
    return true;
}

} // namespace Platform
