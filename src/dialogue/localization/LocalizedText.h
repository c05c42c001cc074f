#pragma once

#include "dialogue/localization/LocalizedTextComponent.h"
#include "engine/ui/Label.h"

namespace Lexora {

/// The usual localized text: it leaves the label's font and material as they were authored.
class LocalizedText : public LocalizedTextComponent {
private:
    void SetText(Engine::Label& label, std::string value, bool) override { label.SetText(std::move(value)); }
};

/// The same for a label that stands in the room; it follows the language from its start on, shown or not.
class LocalizedMeshText final : public LocalizedText {
private:
    void OnStarted() override { Localization::AddOnLocalizeEvent(this); }
    void OnActivated() override {}
    void OnDeactivated() override {}
};

} // namespace Lexora
