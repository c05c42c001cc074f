#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The hammer button, which switches the restaurant between play and decoration mode behind a curtain.
class DecorationMenu final : public Engine::Component {
public:
    static void Describe(Engine::Type<DecorationMenu>& type);

    void OnClickDecorationButton();
    /// The button's call for attention.
    void RunAnimation(bool running) const;
    /// Called behind the closed curtain.
    void ChangeToEditorView();

    bool isDecorationModeOn = false;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Zandoro
