#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Platform {

class LocalOfferwall;

/// The local offerwall on screen: a few offers, each paid in full by a tap, and the balance not yet paid out. It covers
/// the game and keeps the keys from it until it is closed.
class OfferwallSheet final : public Engine::Component {
public:
    static constexpr std::string_view path = "Services/OfferwallSheet";

    static void Describe(Engine::Type<OfferwallSheet>& type);
    static Engine::Ref<OfferwallSheet> Show(LocalOfferwall& wall);

    /// The player has done an offer worth `amount`.
    void Complete(int amount);
    void Close();

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void ShowBalance() const;

    Engine::Ref<Engine::Label> balance;
    LocalOfferwall* wall = nullptr;
};

} // namespace Platform
