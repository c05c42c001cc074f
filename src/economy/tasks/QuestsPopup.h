#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The checklist on the HUD.
class QuestsPopup final : public Engine::Component {
public:
    static void Describe(Engine::Type<QuestsPopup>& /*type*/) {}

    bool Opened() const { return opened; }
    void SetOpened(bool value) { opened = value; }
    void StartPopup() { opened = true; }

private:
    bool opened = false;
};

} // namespace Zandoro
