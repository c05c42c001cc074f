#pragma once

#include "dialogue/commands/OrvikMenu.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Storyflow {

/// An option in one of the game's four looks. While what it leads to is running, the back key does nothing.
class ZDOrvikMenu final : public OrvikMenu {
public:
    enum class ButtonType { Normal, Ad, WithIcon, Premium };

    static void Describe(Engine::Type<ZDOrvikMenu>& type);

    void Validate(Engine::Problems& problems) const override;

private:
    void OnEnter() override;
    void OnChosen() const;

    std::string menuName;
    ButtonType buttonType = ButtonType::Normal;
    Engine::Ref<Engine::Sprite> buttonIcon;
};

} // namespace Kestrune::Storyflow
