#pragma once

#include "dialogue/localization/LocalizedTextComponent.h"

namespace Lexora {

/// A localized text in the font of the language that its words came from.
class LocalizeOrvikRichText : public LocalizedTextComponent {
public:
    static void Describe(Engine::Type<LocalizeOrvikRichText>& type);

private:
    void SetText(Engine::Label& label, std::string value, bool usedFallback) override;

    int MaterialId = 0;
};

/// One kind of label serves the room and the interface alike, so these differ only in name.
class LocalizeOrvikRichTextUI final : public LocalizeOrvikRichText {};
class LocalizeOrvikMeshText final : public LocalizeOrvikRichText {};

} // namespace Lexora
