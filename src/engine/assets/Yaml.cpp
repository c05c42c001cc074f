/*
 * Builds the node tree in one pass over the parser's events. Scalars, aliases and closed
 * collections all end in Finish, which hands a node to the innermost open collection or, when none
 * is open, makes it the root. The parser's own errors leave ParseYaml as a ContentError with the
 * file and line, like those that the builder throws.
 */
#include "engine/assets/Yaml.h"

#include "engine/core/Problems.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace Engine {
namespace {

/// Turns the parser's events straight into nodes, which is much quicker than going through its own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string_view file) : file(file) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(Begin(Node::Kind::Null, mark, ""), anchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node node = Begin(Node::Kind::Text, mark, tag);
        node.text = value;
        Finish(std::move(node), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored when its node is finished, so in "&a [*a]" the alias comes before
        // there is anything to copy.
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) {
            throw ContentError({file, mark.line + 1}, "an alias cannot stand inside its own anchor");
        }
        // The copy is passed on without an anchor, as the name already has its node.
        Finish(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Begin(Node::Kind::List, mark, tag), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Begin(Node::Kind::Map, mark, tag), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node root;

private:
    struct Collection {
        Node node;
        YAML::anchor_t anchor = YAML::NullAnchor;
        /// A key whose value is still to come.
        std::optional<Node> key;
    };

    Node Begin(Node::Kind kind, const YAML::Mark& mark, const std::string& tag) const {
        // Marks count lines from 0, messages from 1. A tag "!box" is kept as "box"; one without a
        // leading "!" is dropped.
        return {.kind = kind, .tag = tag.starts_with('!') ? tag.substr(1) : "", .source = {file, mark.line + 1}};
    }

    void Close() {
        // Taken off the stack before Finish, which would otherwise see the collection as its own
        // parent.
        Collection closed = std::move(open.back());
        open.pop_back();
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Stored before the node is moved into its parent below.
            anchors[anchor] = node;
        }
        if (open.empty()) {
            root = std::move(node);
        } else if (Collection& top = open.back(); top.node.IsList()) {
            top.node.items.push_back(std::move(node));
        } else if (!top.key) {
            top.key = std::move(node);
        } else {
            // Emptying the key makes the next node a key again: in "a: 1", "a" waits here until 1
            // arrives and both go in as one entry.
            AddEntry(top.node, *std::exchange(top.key, std::nullopt), std::move(node));
        }
    }

    static void AddEntry(Node& map, Node key, Node value) {
        if (!key.IsScalar()) {
            throw ContentError(key.source, "a key must be a plain text");
        }
        if (map.Find(key.text)) {
            throw ContentError(key.source, key.text + " is given twice");
        }
        // A block begins on the line after its key, but the key is what a message is about.
        value.source = key.source;
        // Keys and items run in parallel: the value of keys[i] is items[i], so both must grow
        // together.
        map.keys.push_back(std::move(key.text));
        map.items.push_back(std::move(value));
    }

    std::string_view file;
    // Innermost last; a finished node goes to the back one.
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchors;
};

} // namespace

Node ParseYaml(const std::string& text, const std::string& file) {
    const std::string_view name = Source::Intern(file);
    NodeBuilder builder(name);
    // Gives the root a source even if the text is empty and no event replaces it.
    builder.root.source = {name, 1};
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError({name, error.mark.line + 1}, error.msg);
    }
    return std::move(builder.root);
}

} // namespace Engine
