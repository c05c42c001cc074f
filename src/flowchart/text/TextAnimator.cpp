#include "flowchart/text/TextAnimator.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <numbers>

namespace Flow {
namespace {

using Engine::LetterPose;
using Engine::Vec2;

/// How many letters behind the typewriter are still on their way in.
constexpr float poppingLetters = 2.5F;
/// A letter on its way in starts this much smaller, and lower by this share of the font size. It never grows past its
/// own size, or a still frame would read it as a capital.
constexpr float poppingShrink = 0.35F;
constexpr float poppingDrop = 0.25F;

/// What an effect knows of one letter now.
struct Moment {
    /// From -1 to 1 and back so many times a second; each letter lags behind the one before by `lag` of a round.
    float Swing(double perSecond, double lag) const {
        return static_cast<float>(std::sin((time * perSecond - letter * lag) * 2 * std::numbers::pi));
    }

    /// From -1 to 1 without any order, and anew so many times a second. Drawing must not use up the game's chance.
    float Noise(double perSecond, int axis) const {
        const double scrambled = std::sin(std::floor(time * perSecond) * 12.9898 + letter * 78.233 + axis) * 43758.5453;
        return static_cast<float>(2 * (scrambled - std::floor(scrambled)) - 1);
    }

    double time;
    int letter;
    /// The font size.
    float em;
};

/// Turns the letter about a point that far above its middle.
void TurnAbout(LetterPose& pose, float degrees, float height) {
    const float angle = glm::radians(degrees);
    pose.degrees += degrees;
    pose.offset += Vec2(std::sin(angle), 1 - std::cos(angle)) * height;
}

/// Deep enough to read on paper.
Engine::Color Rainbow(const Moment& now, float alpha) {
    const auto part = [&](double turn) {
        return 0.46F + 0.34F * Moment{now.time + turn * 2, now.letter, now.em}.Swing(0.5, 0.08);
    };
    return {part(0), part(1.0 / 3), part(2.0 / 3), alpha};
}

struct Effect {
    std::string_view tag;
    void (*apply)(LetterPose& pose, const Moment& now);
};

constexpr Effect effects[]{
    {"pend", [](LetterPose& pose, const Moment& now) { TurnAbout(pose, 16 * now.Swing(0.8, 0.03), now.em / 2); }},
    {"dangle", [](LetterPose& pose, const Moment& now) { TurnAbout(pose, 9 * now.Swing(0.6, 0.37), now.em); }},
    {"fade", [](LetterPose& pose, const Moment& now) { pose.color.a *= 0.65F + 0.35F * now.Swing(0.6, 0.05); }},
    {"rainb", [](LetterPose& pose, const Moment& now) { pose.color = Rainbow(now, pose.color.a); }},
    {"rot",
     [](LetterPose& pose, const Moment& now) {
         pose.degrees -= static_cast<float>(std::fmod(now.time * 180 + now.letter * 12, 360));
     }},
    {"bounce", [](LetterPose& pose,
                  const Moment& now) { pose.offset.y += now.em * 0.28F * std::max(now.Swing(1.1, 0.07), 0.0F); }},
    {"slide", [](LetterPose& pose, const Moment& now) { pose.offset.x += now.em * 0.12F * now.Swing(0.8, 0.02); }},
    {"swing", [](LetterPose& pose, const Moment& now) { TurnAbout(pose, 14 * now.Swing(0.9, 0.06), -now.em / 3); }},
    {"wave", [](LetterPose& pose, const Moment& now) { pose.offset.y += now.em * 0.12F * now.Swing(1, 0.1); }},
    {"incr", [](LetterPose& pose, const Moment& now) { pose.scale *= 1.1F + 0.15F * now.Swing(1, 0.06); }},
    {"shake", [](LetterPose& pose,
                 const Moment& now) { pose.offset += now.em * 0.06F * Vec2(now.Noise(24, 0), now.Noise(24, 1)); }},
    {"wiggle",
     [](LetterPose& pose, const Moment& now) {
         pose.offset += now.em * 0.06F * Vec2(now.Swing(1.3, 0.41), now.Swing(1.9, 0.73));
     }},
};

const Effect* EffectOf(std::string_view tag) {
    const auto* found = std::ranges::find(effects, tag, &Effect::tag);
    return found == std::end(effects) ? nullptr : found;
}

} // namespace

void TextAnimator::Describe(Engine::Type<TextAnimator>& type) {
    type.State("typedUpTo", &TextAnimator::typedUpTo);
}

bool TextAnimator::ClaimsTag(std::string_view name) const {
    return EffectOf(name) != nullptr;
}

void TextAnimator::PoseLetters(const Engine::RichText& text, std::span<LetterPose> poses) {
    const float em = Owner().Get<Engine::Label>()->FontSize();
    const int count = static_cast<int>(poses.size());
    for (const Engine::TagRange& range : text.ranges) {
        const Effect* effect = EffectOf(range.name);
        for (int letter = range.first; effect && letter < std::min(range.end, count); ++letter) {
            effect->apply(poses[letter], {Engine::Time::Now(), letter, em});
        }
    }
    for (int letter = 0; typedUpTo && letter < count; ++letter) {
        const float toGo = 1 - Engine::Clamp01((*typedUpTo + 1 - static_cast<float>(letter)) / (poppingLetters + 1));
        poses[letter].scale *= 1 - poppingShrink * toGo;
        poses[letter].offset.y -= em * poppingDrop * toGo;
        poses[letter].color.a *= 1 - toGo;
    }
}

void TextAnimator::OnActivated() {
    Owner().Get<Engine::Label>()->SetEffects(this);
}

} // namespace Flow
