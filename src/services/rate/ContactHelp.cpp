/*
 * Shows the player's id and the game version, and builds a support letter from them and the
 * device's details. OnStarted must run first, because EmailAddress reads the userID and
 * versionToShow that it stores. The second component just hands an address to the device.
 */
#include "services/rate/ContactHelp.h"

#include "dialogue/localization/LanguageDetect.h"
#include "dialogue/localization/Localization.h"
#include "engine/Application.h"
#include "engine/assets/Settings.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticsServiceManager.h"

#include <fmt/format.h>

namespace Zandoro {

using namespace Engine;

void ContactHelp::Describe(Type<ContactHelp>& type) {
    type.Field("userIDText", &ContactHelp::userIDText)
        .Field("gameVersionText", &ContactHelp::gameVersionText)
        .Method("SendEmail", &ContactHelp::SendEmail);
}

// A mail address takes "+" literally, so a blank escaped that way would show up as a plus sign in
// the letter: "a+b" becomes "a%20b". The replacement contains no "+", so the search moves on and
// ends.
std::string ContactHelp::MyEscapeURL(std::string_view text) {
    std::string escaped = Text::EscapeUrl(text);
    for (std::size_t plus = escaped.find('+'); plus != std::string::npos; plus = escaped.find('+', plus)) {
        escaped.replace(plus, 1, "%20");
    }
    return escaped;
}

void ContactHelp::OnStarted() {
    versionToShow = std::string(Application::Version());
    userID = AnalyticsServiceManager::DeriveUserId();
    // Both texts are stored before the labels are checked, so the letter is complete even when a
    // label is absent.
    if (userIDText) {
        userIDText->SetText("ID: " + userID);
    }
    if (gameVersionText) {
        gameVersionText->SetText(versionToShow);
    }
}

std::string ContactHelp::EmailAddress() const {
    Platform::Device& device = Platform::Device::Current();
    constexpr float percent = 100;
    const std::string subject = Settings::Get("project.ProjectName") + " - :" + versionToShow;
    const std::string body =
        "The next information will help the team understand your concerns, if you don't feel happy sharing any of "
        "this information you can delete it.\r\n\r\n" +
        fmt::format("System: {} - {}\r\n", device.Model(), device.OperatingSystem()) +
        fmt::format("Language: {}::{}::{}\r\n", Lexora::LanguageDetect::GetISODevice(),
                    Lexora::LanguageDetect::GetISODetected(), Preferences::GetString(Localization::preferenceKey)) +
        fmt::format("Battery Level: {}\r\n", device.BatteryLevel() * percent) +
        fmt::format("Memory: {}\r\n", device.MemoryMegabytes()) + fmt::format("ID: {}\r\n", userID);
    // Only the subject and body are escaped. Their blanks, line breaks and any "&" would otherwise
    // break the address, while the "?" and "&" written here must stay as separators.
    return "mailto:" + Settings::Get("project.SupportMail") + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

void ContactHelp::SendEmail() const {
    Platform::Device::Current().OpenAddress(EmailAddress());
}

void GoToWebsite::Describe(Type<GoToWebsite>& type) {
    type.Method("Go_to_website", &GoToWebsite::Go_to_website);
}

void GoToWebsite::Go_to_website(const std::string& address) const {
    Platform::Device::Current().OpenAddress(address);
}

} // namespace Zandoro
