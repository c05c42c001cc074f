#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Platform {

/// The restaurant's own advertisement, which plays in place of a video. It covers the game and takes all input until
/// its countdown ends or the player closes it.
class HouseCard final : public Engine::Component {
public:
    static constexpr std::string_view path = "Services/HouseCard";

    static void Describe(Engine::Type<HouseCard>& type);

    /// Shows one; `closed` is told whether it ran to its end.
    static Engine::Ref<HouseCard> Show(bool rewarded, Engine::Callback<bool> closed);

    void Close();

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void ShowCountdown() const;

    float seconds = 5;
    Engine::Ref<Engine::Label> countdown;
    Engine::Ref<Engine::Image> dial;
    /// Shown only when there is a reward to wait for.
    Engine::Ref<Engine::Object> rewardNote;

    float watched = 0;
    Engine::Callback<bool> onClosed;
};

} // namespace Platform
