#pragma once

#include "dialogue/localization/LocalizedTextComponent.h"

namespace Lexora {

/// A localized text that can also take the selected language's font, or take the font alone.
class LocalizedRichText : public LocalizedTextComponent {
public:
    static void Describe(Engine::Type<LocalizedRichText>& type);

    /// Takes another of the language's font materials, and shows the text again.
    void SetMaterialId(int id) {
        MaterialId = id;
        OnLocalize();
    }

protected:
    void SetText(Engine::Label& label, std::string value, bool usedFallback) override;

    int MaterialId = 0;
    bool textApply = true;
    bool fontApply = true;
};

} // namespace Lexora
