/*
 * Gives the plain-data behaviour of a reader: scalars without a tag are read, and Mention does
 * nothing.
 */
#include "engine/core/Reader.h"

#include "engine/core/Problems.h"

#include <fmt/core.h>

namespace Engine {

void Reader::Report(const Node& node, std::string_view message) {
    throw ContentError(node.source, message);
}

std::string Reader::Text(const Node& node) {
    if (node.IsList() || node.IsMap()) {
        // Report throws here, but an override may return; Text then still gives the node's text.
        Report(node, "expected a single value");
    } else if (!node.tag.empty()) {
        Report(node, fmt::format("unknown tag !{}", node.tag));
    }
    return node.text;
}

Tracked* Reader::Resolve(const Node& node, const RefTarget&) {
    Report(node, "a reference cannot be read here");
    // Reached when an overriding Report returns instead of throwing.
    return nullptr;
}

void Reader::Mention(const Node&, std::string_view) {}

} // namespace Engine
