/*
 * Converts between JSON text and Node trees, with an order-keeping library document as the step
 * between when reading. Parse fills that document without exceptions and ToNode copies it; Write
 * builds compact text straight from the nodes, recursing through WriteItems, and leaves quoting
 * and the check of numbers to the library. Load hands a parsed tree to a callback and turns a
 * ContentError into a log line.
 */
#include "engine/core/Json.h"

#include "engine/core/Log.h"
#include "engine/core/Problems.h"

#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

using Document = nlohmann::ordered_json;

/// Texts come from servers too, and a node is freed by recursion.
constexpr int deepestNesting = 100;

Node ToNode(const Document& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return Node::Scalar(value.get<std::string>());
    }
    if (value.is_primitive()) {
        // Numbers stay text, in the library's spelling: 1.50 is kept as "1.5".
        return Node::Scalar(value.dump(), value.is_boolean() ? Node::Kind::Bool : Node::Kind::Number);
    }
    Node node = value.is_array() ? Node::EmptyList() : Node::EmptyMap();
    for (const auto& member : value.items()) {
        node.items.push_back(ToNode(member.value()));
        if (node.IsMap()) {
            node.keys.push_back(member.key());
        }
    }
    return node;
}

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
}

/// JSON has no infinities, and one of them must not make the whole record unreadable.
std::string Finite(const std::string& number) {
    if (Document::accept(number)) {
        return number;
    }
    Log::Error("{} cannot be written as JSON; writing 0", number);
    return "0";
}

std::string WriteItems(const Node& node) {
    std::string text;
    for (std::size_t index = 0; index < node.items.size(); ++index) {
        text += index > 0 ? "," : "";
        text += node.IsMap() ? Quoted(node.keys[index]) + ":" : "";
        text += Write(node.items[index]);
    }
    return text;
}

} // namespace

std::optional<Node> Parse(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // The root has depth 0. The flag stays set once raised, so a text nested too deeply gives
        // none, not a tree with a branch missing.
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    const Document document = Document::parse(text, keep, false);
    // The text "null" is valid and gives a Null node, not none.
    return tooDeep || document.is_discarded() ? std::nullopt : std::optional(ToNode(document));
}

std::string Write(const Node& node) {
    switch (node.kind) {
    case Node::Kind::Text:
        return Quoted(node.text);
    case Node::Kind::Number:
        return Finite(node.text);
    case Node::Kind::Bool:
        return node.text;
    case Node::Kind::List:
        return "[" + WriteItems(node) + "]";
    case Node::Kind::Map:
        return "{" + WriteItems(node) + "}";
    case Node::Kind::Null:
        break;
    }
    return "null";
}

std::string WriteIndented(const Node& node) {
    constexpr int blanksPerLevel = 4;
    // Parses what Write made, so a number such as Infinity is already 0 here.
    return Document::parse(Write(node)).dump(blanksPerLevel, ' ', false, Document::error_handler_t::replace);
}

void Detail::Load(std::string_view text, const std::function<void(const Node&, Reader&)>& load) {
    const std::optional<Node> node = Parse(text);
    if (!node) {
        return;
    }
    Reader reader;
    reader.ignoresUnknownFields = true;
    try {
        load(*node, reader);
    } catch (const ContentError& error) {
        // The throw comes before FromJson's callback assigns its value, which therefore stays
        // empty.
        Log::Info("JSON that does not fit its record: {}", error.what());
    }
}

} // namespace Engine::Json
