/*
 * Answers questions about the device from the Linux desktop, mostly through GLib, and opens
 * addresses with the default application. The model is read once and kept; when it or the system's
 * name cannot be had, Device's own answer is given.
 */
#include "platform/local/DesktopDevice.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/desktop/Clipboard.h"

#include <gio/gio.h>

namespace Platform {
namespace {

using namespace Engine;

/// From "es_MX.UTF-8" to "es-MX".
std::string DesktopLocale() {
    const std::string name = *g_get_language_names();
    // Without a "." or "@" the search gives npos, and substr then keeps the whole name.
    const std::string locale = Text::Replace(name.substr(0, name.find_first_of(".@")), "_", "-");
    return locale == "C" || locale == "POSIX" ? "" : locale;
}

} // namespace

DesktopDevice::DesktopDevice() : LocalDevice(DesktopLocale()) {}

std::string DesktopDevice::Model() {
    static const std::string model = Text::Trim(Files::Read("/sys/class/dmi/id/product_name").value_or(""));
    return model.empty() ? Device::Model() : model;
}

std::string DesktopDevice::OperatingSystem() {
    const std::unique_ptr<char, decltype(&g_free)> name(g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME), g_free);
    return name ? name.get() : Device::OperatingSystem();
}

std::string DesktopDevice::Clipboard() {
    // Before "::" only namespaces and types are looked up, so this is not the method itself.
    return Clipboard::Read();
}

void DesktopDevice::SetClipboard(const std::string& text) {
    Clipboard::Write(text);
}

bool DesktopDevice::Launch(const std::string& address) {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error) != FALSE) {
        return true;
    }
    // GLib sets the error whenever it returns FALSE, and it is ours to free.
    Log::Error("Could not open an address: {}", error->message);
    g_error_free(error);
    return false;
}

} // namespace Platform
