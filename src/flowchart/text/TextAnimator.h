#pragma once

#include "engine/ui/Label.h"

namespace Flow {

/// Gives the label on its object the effect tags, from `<pend>` to `<wiggle>`, which keep their letters moving.
class TextAnimator final : public Engine::Component, public Engine::LetterEffects {
public:
    static void Describe(Engine::Type<TextAnimator>& type);

    /// While a typewriter is at work, the letters just before its place are still popping in.
    void SetTypedUpTo(std::optional<float> letters) { typedUpTo = letters; }

    bool ClaimsTag(std::string_view name) const override;
    void PoseLetters(const Engine::RichText& text, std::span<Engine::LetterPose> poses) override;

private:
    void OnActivated() override;

    std::optional<float> typedUpTo;
};

} // namespace Flow
