/*
 * Turns nodes into text, objects and assets through the current Library, which also receives the
 * mistakes. Resolve loads what a node refers to and hands a found object to Pick unless an asset
 * is wanted. Mention reads through Text, so tags apply to what it records too.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/Library.h"

#include <fmt/core.h>

namespace Engine {

void ContentReader::Report(const Node& node, std::string_view message) {
    Library::Current().Report(node.source, message);
}

std::string ContentReader::Text(const Node& node) {
    // An unknown tag, or one on a list or map, falls through to the base reader.
    if (const auto tag = Library::Tags().find(node.tag); tag != Library::Tags().end() && node.IsScalar()) {
        return tag->second(node, *this);
    }
    return Reader::Text(node);
}

Tracked* ContentReader::Resolve(const Node& node, const RefTarget& target) {
    const bool wantsAsset = target.kind == RefTarget::Kind::Asset;
    Library& library = Library::Current();
    Described* found = wantsAsset && node.IsMap() ? library.LoadInPlace(node) : library.LoadReferenced(node.text);
    // Pick reports its own failure, so this returns without a second message.
    if (auto* top = dynamic_cast<Object*>(found); top && !wantsAsset) {
        return Pick(*top, node, target);
    }
    if (found && target.accepts(*found)) {
        return found;
    }
    // Its own mistakes are reported already, and "there is no" would send the reader to look in the wrong place.
    if (!found && library.HasFailed(node.text)) {
        return nullptr;
    }
    const std::string wanted = wantsAsset ? TypeName(target.type) : "template";
    Report(node, found ? fmt::format("{} is no {}", found->Whereabouts(), wanted)
                       : fmt::format("there is no {} {}", wanted, node.text));
    return nullptr;
}

void ContentReader::Mention(const Node& node, std::string_view kind) {
    // Emptiness is tested before the tag is applied, so a recorded text can still be empty.
    if (auto& mentions = Library::Current().mentions; mentions && !node.text.empty()) {
        std::string text = Text(node);
        mentions->push_back({kind, std::move(text), node.source});
    }
}

Tracked* ContentReader::Pick(Object& object, const Node& node, const RefTarget& target) {
    if (target.accepts(object)) {
        return &object;
    }
    // When several components fit, their order in the object decides.
    for (const auto& component : object.Components()) {
        if (target.accepts(*component)) {
            return component.get();
        }
    }
    Report(node, fmt::format("{} has no {}", object.Path(), TypeName(target.type)));
    return nullptr;
}

} // namespace Engine
