#pragma once

#include "dialogue/localization/LocalizedRichText.h"

namespace Lexora {

/// A localized text whose letters can be kept moving. With a `MaterialId` of -1 it keeps the label's kind of material.
class LocalizedRichTextUI final : public LocalizedRichText {
public:
    static void Describe(Engine::Type<LocalizedRichTextUI>& type);

    bool pendulum = false;
    bool dangle = false;
    bool fade = false;
    bool rainbow = false;
    bool rotation = false;
    bool bounce = false;
    bool slide = false;
    bool swing = false;
    bool wave = false;
    bool increase = false;
    bool shake = false;
    bool wiggle = false;
    Engine::List<std::string> customTextEffects;

private:
    void SetText(Engine::Label& label, std::string value, bool usedFallback) override;
    void ApplyFont(Engine::Label& label, bool usedFallback);
    /// Innermost first.
    Engine::List<std::string> EffectTags() const;
    std::string Unwrapped(std::string text) const;

    /// The tags that it last put around the text.
    Engine::List<std::string> wrapping;
};

} // namespace Lexora
