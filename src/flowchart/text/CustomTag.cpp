/*
 * Replaces the symbols of custom tags in dialogue text. Components enter a shared roster while
 * they are active, and applying them all passes the text through each in turn, so a later tag also
 * sees what an earlier one put in.
 */
#include "flowchart/text/CustomTag.h"

#include "engine/core/Roster.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"

namespace Flow {
namespace {

Engine::RunLocal<Engine::Roster<CustomTag>> activeTags;

} // namespace

void CustomTag::Describe(Engine::Type<CustomTag>& type) {
    type.Field("tagStartSymbol", &CustomTag::tagStartSymbol)
        .Field("replaceTagStartWith", &CustomTag::replaceTagStartWith)
        .Field("tagEndSymbol", &CustomTag::tagEndSymbol)
        .Field("replaceTagEndWith", &CustomTag::replaceTagEndWith);
}

std::string CustomTag::ApplyAll(std::string text) {
    activeTags->ForEach([&](const CustomTag& tag) { text = tag.Apply(std::move(text)); });
    return text;
}

std::string CustomTag::Apply(std::string text) const {
    if (!tagStartSymbol.empty()) {
        text = Engine::Text::Replace(text, tagStartSymbol, replaceTagStartWith);
    }
    // An empty replacement removes a start symbol but leaves an end symbol alone: with both empty,
    // `[b]hi[/b]` becomes `hi[/b]`.
    if (!tagEndSymbol.empty() && !replaceTagEndWith.empty()) {
        text = Engine::Text::Replace(text, tagEndSymbol, replaceTagEndWith);
    }
    return text;
}

void CustomTag::OnActivated() {
    activeTags->Add(*this);
}

void CustomTag::OnDeactivated() {
    activeTags->Remove(*this);
}

} // namespace Flow
