#pragma once

#include "engine/core/Enum.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace Engine {

class Asset;
class DateTime;
class Guid;
class Object;
class TimeSpan;

template <class T>
const TypeInfo& TypeOf();

/// How values of a type are loaded and saved. A specialisation has
///
///     static void Load(T& value, const Node& node, Reader& reader);
///     static Node Save(const T& value, SaveStyle style);
///
/// and, if assignment is not the way to copy one because it may hold a Ref,
///
///     static void Copy(T& value, const T& original, const Copier& copier);
///
/// This one serves every record that has a Describe.
template <class T>
struct Codec {
    static_assert(requires { &T::Describe; }, "a field of this type needs a Describe or a Codec");

    static void Load(T& value, const Node& node, Reader& reader) { TypeOf<T>().Load(&value, node, reader); }
    static Node Save(const T& value, SaveStyle style) { return TypeOf<T>().Save(&value, style); }
    static void Copy(T& value, const T& original, const Copier& copier) { TypeOf<T>().Copy(&value, &original, copier); }
};

template <class T>
T LoadValue(const Node& node, Reader& reader) {
    T value{};
    Codec<T>::Load(value, node, reader);
    return value;
}

template <class T>
Node SaveValue(const T& value, SaveStyle style) {
    return Codec<T>::Save(value, style);
}

template <class T>
void CopyValue(T& value, const T& original, const Copier& copier) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(value, original, copier);
    } else {
        value = original;
    }
}

namespace Detail {

long long LoadInteger(const Node& node, Reader& reader, long long least, long long most);
long long LoadEnum(const Node& node, Reader& reader, std::span<const Enumerator> members);
/// Reports a node that is neither of that kind nor empty.
bool Expect(Node::Kind kind, const Node& node, Reader& reader);
/// Reads `ClassName` or `ClassName: {fields}`; null after reporting why it cannot.
std::unique_ptr<Described> LoadOwned(const Node& node, Reader& reader, const RefTarget& target);

template <class T>
RefTarget TargetOf() {
    using Kind = RefTarget::Kind;
    const Kind kind = std::is_base_of_v<Asset, T>                      ? Kind::Asset
                      : std::is_same_v<Object, std::remove_const_t<T>> ? Kind::Object
                                                                       : Kind::Component;
    return {kind, typeid(T), [](const Tracked& found) { return dynamic_cast<const T*>(&found) != nullptr; }};
}

/// Defined for the types listed below.
template <class T>
struct PlainCodec {
    static void Load(T& value, const Node& node, Reader& reader);
    static Node Save(const T& value, SaveStyle style);
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

} // namespace Detail

/// Vectors are `[x, y]`, or one number for both; colours `"#rrggbb"` or `"#rrggbbaa"`; a Rect `[left, bottom, right,
/// top]`. A date is `2027-03-01 12:00:00`, a time span `1.02:30:00`. A Node field keeps what was written, for its owner
/// to read.
template <Detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Color, Rect, Node, DateTime, TimeSpan, Guid> T>
struct Codec<T> : Detail::PlainCodec<T> {};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Codec<T> {
    static void Load(T& value, const Node& node, Reader& reader) {
        constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(Detail::LoadInteger(node, reader, std::numeric_limits<T>::min(), most));
    }
    static Node Save(T value, SaveStyle) { return Node::Scalar(std::to_string(value), Node::Kind::Number); }
};

/// A member's name; flags are a list of names.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Load(T& value, const Node& node, Reader& reader) {
        value = static_cast<T>(Detail::LoadEnum(node, reader, Enumerators<T>()));
    }
    static Node Save(T value, SaveStyle style) {
        return style == SaveStyle::Json ? SaveValue(static_cast<long long>(value), style)
                                        : Node::Scalar(EnumName(value));
    }
};

/// An object or one of its components by the object's path, or an asset by its path in the content.
template <class T>
struct Codec<Ref<T>> {
    static void Load(Ref<T>& value, const Node& node, Reader& reader) {
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(reader.Resolve(node, Detail::TargetOf<T>()));
    }
    static Node Save(const Ref<T>& value, SaveStyle) {
        return value ? Node::Scalar(dynamic_cast<const Tracked&>(*value).Whereabouts()) : Node{};
    }
    static void Copy(Ref<T>& value, const Ref<T>& original, const Copier& copier) {
        Tracked* copy = copier.CopyOf(dynamic_cast<const Tracked*>(original.Get()));
        value = copy ? Ref<T>(dynamic_cast<T*>(copy)) : original;
    }
};

template <class Items>
    requires Detail::OneOf<Items, List<typename Items::value_type>, std::vector<typename Items::value_type>>
struct Codec<Items> {
    using Item = Items::value_type;

    static void Load(Items& value, const Node& node, Reader& reader) {
        value.clear();
        if (Detail::Expect(Node::Kind::List, node, reader)) {
            for (const Node& item : node.items) {
                value.push_back(LoadValue<Item>(item, reader));
            }
        }
    }
    static Node Save(const Items& value, SaveStyle style) {
        Node node = Node::EmptyList();
        for (const Item& item : value) {
            node.items.push_back(SaveValue(item, style));
        }
        return node;
    }
    static void Copy(Items& value, const Items& original, const Copier& copier) {
        value.clear();
        for (const Item& item : original) {
            Item copy{};
            CopyValue(copy, item, copier);
            value.push_back(std::move(copy));
        }
    }
};

template <class Key, class Item, class Order>
struct Codec<std::map<Key, Item, Order>> {
    using Map = std::map<Key, Item, Order>;

    static void Load(Map& value, const Node& node, Reader& reader) {
        value.clear();
        if (Detail::Expect(Node::Kind::Map, node, reader)) {
            for (std::size_t index = 0; index < node.keys.size(); ++index) {
                Node key = Node::Scalar(node.keys[index]);
                key.source = node.items[index].source;
                Codec<Item>::Load(value[LoadValue<Key>(key, reader)], node.items[index], reader);
            }
        }
    }
    static Node Save(const Map& value, SaveStyle style) {
        Node node = Node::EmptyMap();
        for (const auto& [key, item] : value) {
            node.Set(SaveValue(key, style).text, SaveValue(item, style));
        }
        return node;
    }
    static void Copy(Map& value, const Map& original, const Copier& copier) {
        value.clear();
        for (const auto& [key, item] : original) {
            CopyValue(value[key], item, copier);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Load(std::optional<T>& value, const Node& node, Reader& reader) {
        value = node.IsNull() ? std::nullopt : std::optional(LoadValue<T>(node, reader));
    }
    static Node Save(const std::optional<T>& value, SaveStyle style) {
        return value ? SaveValue(*value, style) : Node{};
    }
    static void Copy(std::optional<T>& value, const std::optional<T>& original, const Copier& copier) {
        value.reset();
        if (original) {
            CopyValue(value.emplace(), *original, copier);
        }
    }
};

/// Something of any registered class derived from T, written `ClassName` or `ClassName: {fields}`.
template <class T>
struct Codec<std::unique_ptr<T>> {
    using Owned = std::unique_ptr<T>;

    static void Load(Owned& value, const Node& node, Reader& reader) {
        value.reset(static_cast<T*>(Detail::LoadOwned(node, reader, Detail::TargetOf<T>()).release()));
    }
    static Node Save(const Owned& value, SaveStyle) {
        return value ? Node::Scalar(value->Description().Name()) : Node{};
    }
    static void Copy(Owned& value, const Owned& original, const Copier& copier) {
        value.reset(original ? static_cast<T*>(original->Description().Create().release()) : nullptr);
        if (value) {
            value->CopyFields(*original, copier);
        }
    }
};

} // namespace Engine
