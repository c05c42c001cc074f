/*
 * Looks up, changes and prints Node values, and keeps file names for their sources. A map lives in
 * two parallel vectors, keys and items, which Set and Erase must change together; lookup is a
 * linear search that keeps the written order.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace Engine {

std::string_view Source::Intern(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> files;
    const std::scoped_lock lock(mutex);
    // A set's elements never move and none is erased, so the view stays valid.
    return *files.insert(file).first;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

Node& Node::Set(std::string_view key, Node value) {
    if (Node* existing = Find(key)) {
        return *existing = std::move(value);
    }
    // Makes a map of a Null node on its first key.
    kind = Kind::Map;
    keys.emplace_back(key);
    return items.emplace_back(std::move(value));
}

void Node::Erase(std::string_view key) {
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        // Goes first, as erasing the key invalidates `found`, which gives the position.
        items.erase(items.begin() + (found - keys.begin()));
        keys.erase(found);
    }
}

std::string Node::ToString() const {
    if (!IsList() && !IsMap()) {
        return text;
    }
    std::string inner;
    for (std::size_t index = 0; index < items.size(); ++index) {
        inner += index > 0 ? ", " : "";
        inner += IsMap() ? keys[index] + ": " : "";
        inner += items[index].ToString();
    }
    return IsMap() ? "{" + inner + "}" : "[" + inner + "]";
}

} // namespace Engine
