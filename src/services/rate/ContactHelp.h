#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// The settings' support line: the player's id and the game's version, and a letter to support with the details of
/// this device.
class ContactHelp final : public Engine::Component {
public:
    static void Describe(Engine::Type<ContactHelp>& type);
    /// Escaped for an address, with blanks as "%20".
    static std::string MyEscapeURL(std::string_view text);

    void SendEmail() const;
    /// The "mailto:" address that `SendEmail` opens.
    std::string EmailAddress() const;

private:
    void OnStarted() override;

    Engine::Ref<Engine::Label> userIDText;
    Engine::Ref<Engine::Label> gameVersionText;
    std::string userID;
    std::string versionToShow;
};

/// Opens an address: a web page, a store page or a letter.
class GoToWebsite final : public Engine::Component {
public:
    static void Describe(Engine::Type<GoToWebsite>& type);

    void Go_to_website(const std::string& address) const;
};

} // namespace Zandoro
