#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The consent panel that a player in the EU answers once, on the splash screen.
class GDPRPopUp final : public Engine::Component {
public:
    static constexpr std::string_view answeredKey = "HasShowngGDPR";

    static void Describe(Engine::Type<GDPRPopUp>& type);

    bool IsGDPROn() const;
    void SetGDPRStatus(bool shown) const;
    /// Either answer ends with this; a refusal is stored first.
    void AcceptAndKill() const;

private:
    Engine::Ref<Engine::Object> GDPRChild;
};

} // namespace Zandoro
