/*
 * Stores pairs in a plain list and finds a key by walking it, so a lookup takes longer as the list
 * grows and iteration follows the order of adding. Both ways of adding look the key up first,
 * which keeps keys unique. The codec below loads and copies through operator[], so the same rule
 * holds for content, and it saves in list order.
 */
#pragma once

#include "engine/core/Codec.h"

#include <stdexcept>

namespace Zandoro {

/// A small dictionary that keeps its entries in the order they were added. Content writes it as a map.
template <class TKey, class TValue>
class OrvikSerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    int Count() const { return entries.Count(); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    /// Null when there is no such key.
    const TValue* Find(const TKey& key) const { return FindIn(entries, key); }
    TValue* Find(const TKey& key) { return FindIn(entries, key); }

    // Returns a copy and leaves the dictionary as it is, where operator[] would add the missing
    // key.
    TValue ValueOrDefault(const TKey& key) const {
        const TValue* found = Find(key);
        return found != nullptr ? *found : TValue{};
    }

    /// Adds the key, with an empty value, if it is missing.
    TValue& operator[](const TKey& key) {
        TValue* found = Find(key);
        return found != nullptr ? *found : entries.emplace_back(key, TValue{}).second;
    }
    /// Throws std::invalid_argument for a key that is there already.
    void Add(TKey key, TValue value) {
        // The list itself would accept a second entry with the same key, and Find would then only
        // ever reach the first.
        if (ContainsKey(key)) {
            throw std::invalid_argument("The dictionary already has this key");
        }
        entries.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const TKey& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    // Serves both Find overloads: a const list yields a pointer to a const value, a mutable list
    // one that can be written through.
    static auto* FindIn(auto& entries, const TKey& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }

    Engine::List<Entry> entries;
};

} // namespace Zandoro

template <class TKey, class TValue>
struct Engine::Codec<Zandoro::OrvikSerializableDictionary<TKey, TValue>> {
    using Dictionary = Zandoro::OrvikSerializableDictionary<TKey, TValue>;

    static void Load(Dictionary& dictionary, const Node& node, Reader& reader) {
        // Cleared before the kind is checked, so a node that is not a map leaves the dictionary
        // empty instead of with its former entries.
        dictionary.Clear();
        if (!Detail::Expect(Node::Kind::Map, node, reader)) {
            return;
        }
        for (std::size_t index = 0; index < node.keys.size(); ++index) {
            // A map node holds its keys as text. Wrapped in a scalar node, the key is read by the
            // codec of TKey, and a report about it carries the source of its item.
            Node written = Node::Scalar(node.keys[index]);
            written.source = node.items[index].source;
            const auto key = LoadValue<TKey>(written, reader);
            if (dictionary.ContainsKey(key)) {
                reader.Report(written, "the key \"" + written.text + "\" is there twice");
            }
            // If the reader carries on after a duplicate, the later value wins in the earlier
            // place: a, b, a loads as a, b, with the third entry's value for a.
            dictionary[key] = LoadValue<TValue>(node.items[index], reader);
        }
    }
    static Node Save(const Dictionary& dictionary, SaveStyle style) {
        Node node = Node::EmptyMap();
        for (const auto& [key, value] : dictionary) {
            // Only the text of the saved key is used, so TKey must be a type that saves as a
            // scalar.
            node.Set(SaveValue(key, style).text, SaveValue(value, style));
        }
        return node;
    }
    static void Copy(Dictionary& dictionary, const Dictionary& original, const Copier& copier) {
        // The two must be different objects, since clearing one would empty the other.
        dictionary.Clear();
        for (const auto& [key, value] : original) {
            CopyValue(dictionary[key], value, copier);
        }
    }
};
