/*
 * Redraws a label from its key: OnLocalize finds the label, fetches the text with its parameters,
 * lets the derived class's SetText show it, and then fits the alignment to the language. SetKey
 * and SetParameters end in the same redraw.
 */
#include "dialogue/localization/LocalizedTextComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Lexora {
namespace {

using namespace Engine;

// Matches either side of a pair, so a label moved to the right for one language moves back for the
// next. Alignments outside the three pairs, such as centred ones, stay as they are.
void UpdateAlignment(Label& label, LanguageDirection direction) {
    using enum TextAlignment;
    constexpr std::array sides{std::pair(TopLeft, TopRight), std::pair(Left, Right),
                               std::pair(BottomLeft, BottomRight)};
    for (const auto& [left, right] : sides) {
        if (label.Alignment() == left || label.Alignment() == right) {
            label.SetAlignment(direction == LanguageDirection::LeftToRight ? left : right);
        }
    }
}

} // namespace

void LocalizedTextComponent::Describe(Type<LocalizedTextComponent>& type) {
    type.Field("text", &LocalizedTextComponent::text)
        .Field("maintainTextAlignment", &LocalizedTextComponent::maintainTextAlignment)
        .Field("key", &LocalizedTextComponent::key, Localization::textKey)
        .Field("parameters", &LocalizedTextComponent::parameters)
        .Method("SetKey", &LocalizedTextComponent::SetKey);
}

void LocalizedTextComponent::SetKey(std::string value) {
    key = std::move(value);
    OnLocalize();
}

void LocalizedTextComponent::OnLocalize() {
    const Ref<Label> label = Target();
    if (!label) {
        Log::Warning("Missing Text Component on {}", Owner().Path());
        return;
    }
    bool usedFallback = false;
    std::string value = Localization::GetFormatList(key, usedFallback, parameters);
    SetText(*label, std::move(value), usedFallback);
    // Without a Localization instance no direction is known, and the alignment is left alone.
    if (const Ref<Localization> settings = Localization::Instance(); settings && !maintainTextAlignment) {
        UpdateAlignment(*label, settings->SelectedLanguageDirection());
    }
}

// Uses the same lookup as OnLocalize, so it reports beforehand what would only be a warning during
// play.
void LocalizedTextComponent::Validate(Problems& problems) const {
    if (!Target()) {
        problems.Add(Origin(), "there is no label here to localize");
    }
}

Ref<Label> LocalizedTextComponent::Target() const {
    // An assigned label wins over the search, which also takes in inactive objects so that a
    // hidden label is still found.
    return text ? text : Owner().FindInChildren<Label>(Include::Inactive);
}

} // namespace Lexora
