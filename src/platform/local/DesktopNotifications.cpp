#include "platform/local/DesktopNotifications.h"

#include "engine/core/Log.h"

#include <gio/gio.h>
#include <utility>

namespace Platform {
namespace {

using namespace Engine;

constexpr int answerMilliseconds = 2000;
/// How long the desktop keeps it on screen: its own choice.
constexpr int desktopDefault = -1;

} // namespace

void DesktopNotifications::Show(const Notification& notification, const Channel& channel) {
    LocalNotifications::Show(notification, channel);
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus) {
        // The arguments are passed as values, never through a shell or a command line.
        GVariant* answer = g_dbus_connection_call_sync(
            bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
            "Notify",
            g_variant_new("(susssasa{sv}i)", "Zandoro", 0U, "", notification.title.c_str(), notification.text.c_str(),
                          nullptr, nullptr, desktopDefault),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, answerMilliseconds, nullptr, &error);
        if (answer) {
            g_variant_unref(answer);
        }
        g_object_unref(bus);
    }
    if (error) {
        if (!std::exchange(warned, true)) {
            Log::Warning("The desktop shows no reminders: {}", error->message);
        }
        g_error_free(error);
    }
}

} // namespace Platform
