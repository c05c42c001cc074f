#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where something was written.
struct Source {
    /// Lasts as long as the process; empty for what was made at run time.
    std::string_view file;
    int line = 0;

    /// Makes a file name that lasts.
    static std::string_view Intern(const std::string& file);
};

/// One value of a content file or a JSON text: nothing, a scalar, a list, or a map whose keys keep their order.
struct Node {
    /// Content does not tell the scalar kinds apart: there, all of them are Text.
    enum class Kind { Null, Text, Number, Bool, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    /// "var" for `!var ...`; empty when there is none.
    std::string tag;
    /// A list's items, or a map's values.
    std::vector<Node> items;
    /// A map's keys, one for each of `items`.
    std::vector<std::string> keys;
    Source source;

    static Node Scalar(std::string text, Kind kind = Kind::Text) { return {.kind = kind, .text = std::move(text)}; }
    static Node EmptyList() { return {.kind = Kind::List}; }
    static Node EmptyMap() { return {.kind = Kind::Map}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// A map's value for the key, or null.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// Replaces a map's value for the key, or adds it at the end.
    Node& Set(std::string_view key, Node value);
    void Erase(std::string_view key);

    /// A scalar's text; lists and maps on one line, for people to read.
    std::string ToString() const;
};

} // namespace Engine
