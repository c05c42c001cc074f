#pragma once

#include "engine/core/Node.h"
#include "engine/core/Tracked.h"

#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// What a Ref field asks the loader for.
struct RefTarget {
    enum class Kind { Object, Component, Asset };

    Kind kind;
    const std::type_info& type;
    bool (*accepts)(const Tracked&);
};

/// What loading a value needs from its surroundings. This one reads plain data, and throws a ContentError at the first
/// mistake; the content loader's also knows tags, assets and objects, and collects the mistakes.
class Reader {
public:
    virtual ~Reader() = default;

    virtual void Report(const Node& node, std::string_view message);
    /// A scalar's text, with its tag applied.
    virtual std::string Text(const Node& node);
    /// The thing that the node names; null after reporting why there is none.
    virtual Tracked* Resolve(const Node& node, const RefTarget& target);
    /// Notes that the node names something of that kind, such as a text key, for the content check to look up.
    virtual void Mention(const Node& node, std::string_view kind);

    /// Stored JSON may have been written by another version of the game.
    bool ignoresUnknownFields = false;
};

/// Which things of an original stand for which in its copy.
class Copier {
public:
    void Pair(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }
    /// Null for what lies outside the copied subtree.
    Tracked* CopyOf(const Tracked* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};

/// Whom a saved value is for.
enum class SaveStyle {
    /// Authored fields only; enumerations as numbers.
    Json,
    /// Run-time state too; enumerations by name and references by their whereabouts.
    Script,
};

} // namespace Engine
