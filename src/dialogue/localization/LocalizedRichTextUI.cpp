/*
 * Wraps a text in one pair of tags for every effect that is on, and adds or removes the animating
 * components to match. The base class calls SetText at each redraw. `wrapping` carries the tags
 * over to the next redraw, where they are taken off again if the label's own text is reused.
 */
#include "dialogue/localization/LocalizedRichTextUI.h"

#include <fmt/core.h>
#include <ranges>

#include "dialogue/localization/FontMaterialPack.h"
#include "engine/scene/Object.h"
#include "engine/text/FontMaterial.h"
#include "flowchart/text/TextAnimator.h"
#include "flowchart/text/TypewriterPlayer.h"

namespace Lexora {
namespace {

using namespace Engine;
using Self = LocalizedRichTextUI;

struct Effect {
    std::string_view field;
    bool Self::* flag;
    std::string_view tag;
};

// The order here is the order of nesting, first entry innermost: with pendulum and fade on, "Hi"
// becomes "<fade><pend>Hi</pend></fade>".
constexpr Effect effects[]{
    {"pendulum", &Self::pendulum, "pend"}, {"dangle", &Self::dangle, "dangle"},  {"fade", &Self::fade, "fade"},
    {"rainbow", &Self::rainbow, "rainb"},  {"rotation", &Self::rotation, "rot"}, {"bounce", &Self::bounce, "bounce"},
    {"slide", &Self::slide, "slide"},      {"swing", &Self::swing, "swing"},     {"wave", &Self::wave, "wave"},
    {"increase", &Self::increase, "incr"}, {"shake", &Self::shake, "shake"},     {"wiggle", &Self::wiggle, "wiggle"},
};

void SetAnimated(Object& object, bool animated) {
    if (animated) {
        object.GetOrAdd<Flow::TextAnimator>();
        object.GetOrAdd<Flow::TypewriterPlayer>();
    } else {
        DestroyComponent(object.Get<Flow::TextAnimator>());
        DestroyComponent(object.Get<Flow::TypewriterPlayer>());
    }
}

} // namespace

void LocalizedRichTextUI::Describe(Type<LocalizedRichTextUI>& type) {
    type.Base<LocalizedRichText>().Field("customTextEffects", &Self::customTextEffects);
    for (const Effect& effect : effects) {
        type.Field(effect.field, effect.flag);
    }
}

void LocalizedRichTextUI::SetText(Label& label, std::string value, bool usedFallback) {
    // With textApply off the label's own text is reused. It must be unwrapped before the next line
    // replaces `wrapping`, or each redraw would nest another set of tags.
    std::string shown = textApply ? std::move(value) : Unwrapped(label.Text());
    wrapping = EffectTags();
    for (const std::string& tag : wrapping) {
        shown = fmt::format("<{0}>{1}</{0}>", tag, shown);
    }
    SetAnimated(label.Owner(), !wrapping.empty());
    if (fontApply) {
        ApplyFont(label, usedFallback);
    }
    label.SetText(std::move(shown));
}

void LocalizedRichTextUI::ApplyFont(Label& label, bool usedFallback) {
    // The index found replaces the -1, so later redraws no longer look at the label's material.
    // Setting -1 again repeats the search.
    if (MaterialId == -1) {
        // Of a name such as "Title Outlined", the second word tells the kind.
        const List<std::string> words = Text::Split(label.Material() ? label.Material()->AssetName() : "", ' ');
        MaterialId = Localization::Instance()->FallbackFontMaterial->GetMaterialIndex(words[words.HasIndex(1) ? 1 : 0]);
    }
    Localization::ApplyFont(label, MaterialId, usedFallback);
}

List<std::string> LocalizedRichTextUI::EffectTags() const {
    List<std::string> tags;
    for (const Effect& effect : effects) {
        if (this->*effect.flag) {
            tags.emplace_back(effect.tag);
        }
    }
    // Custom tags come last and so lie outside the built-in ones.
    tags.insert(tags.end(), customTextEffects.begin(), customTextEffects.end());
    return tags;
}

std::string LocalizedRichTextUI::Unwrapped(std::string text) const {
    // Peels from the outermost tag inwards, hence the reverse. A tag that does not enclose the
    // whole text is skipped, so a text set by other code since then stays whole.
    for (const std::string& tag : wrapping | std::views::reverse) {
        const std::string opening = "<" + tag + ">";
        const std::string closing = "</" + tag + ">";
        if (text.starts_with(opening) && text.ends_with(closing)) {
            text = text.substr(opening.size(), text.size() - opening.size() - closing.size());
        }
    }
    return text;
}

} // namespace Lexora
