#pragma once

#include "dialogue/localization/Localization.h"
#include "engine/scene/Component.h"

namespace Lexora {

/// Makes the dropdown on its object the player's choice of language.
class LanguageDropdown final : public Engine::Component, public ILocalize {
public:
    void OnLocalize() override;

private:
    void OnCreated() override;
    void OnActivated() override { Localization::AddOnLocalizeEvent(this); }
    void OnDeactivated() override { Localization::RemoveOnLocalizeEvent(this); }
    void Choose(int position);
};

} // namespace Lexora
