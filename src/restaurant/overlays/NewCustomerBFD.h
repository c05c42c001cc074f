#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Zandoro {

/// Introduces a customer on a first visit. It waits for the player to leave the kitchen or decoration mode, but an
/// announcement that falls into a dialogue is lost.
class NewCustomerBFD final : public Engine::Component {
public:
    static void Describe(Engine::Type<NewCustomerBFD>& type);

    void SetBfd(const Engine::Ref<Engine::Sprite>& sprite, const std::string& nameKey);
    /// The card is on the screen.
    bool IsShowing() const;
    /// The animation calls this at its end.
    void ResetBfd() const;

private:
    Engine::Routine WaitToShowBFD(Engine::Ref<Engine::Sprite> sprite, std::string nameKey, float waitSeconds);

    Engine::Ref<Engine::Object> bfd;
    Engine::Ref<Engine::Image> customerImg;
    Engine::Ref<Engine::Label> customerNameTxt;
};

} // namespace Zandoro
