#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Lets buttons and clips show or hide one object, and play a sound for its coming and going.
class EnableDisableObject final : public Engine::Component {
public:
    static void Describe(Engine::Type<EnableDisableObject>& type);

    void EnableGO() const { Show(true); }
    void DisableGO() const { Show(false); }
    void EnterSound() const;
    void ExitSound() const;

private:
    void Show(bool shown) const;

    Engine::Ref<Engine::Object> objectToChange;
    std::string openSFX;
    std::string closeSFX;
};

} // namespace Zandoro
