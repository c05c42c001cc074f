#pragma once

#include "engine/core/Codec.h"
#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <compare>
#include <typeinfo>

namespace Tyrm_Framework {

/// The base of a closed set whose members have an id and a name. Members are small values that compare by id; those of
/// different sets cannot be compared at all. Content writes a member's name or its id. A set lists its members once:
///
///     class QuestType : public Enumeration<QuestType> {
///     public:
///         using Enumeration::Enumeration;
///         static const QuestType Repeatable, Milestone;
///         static Engine::List<QuestType> Members() { return {Repeatable, Milestone}; }
///     };
///     inline constexpr QuestType QuestType::Repeatable{0, "Repeatable"};
///     inline constexpr QuestType QuestType::Milestone{1, "Milestone"};
template <class Set>
class Enumeration {
public:
    constexpr Enumeration() = default;
    /// The name must last, as a literal does.
    constexpr explicit Enumeration(int id, std::string_view name = {}) : id(id), name(name) {}

    static Engine::List<Set> GetMerbersOf() { return Set::Members(); }
    static std::optional<Set> GetMemberByID(int id) { return FindMember(id, &Enumeration::id); }
    static std::optional<Set> GetMemberByName(std::string_view name) { return FindMember(name, &Enumeration::name); }
    static const std::type_info& Type() { return typeid(Set); }

    constexpr int ID() const { return id; }
    void SetID(int value) { id = value; }
    /// One that was made from an id alone has the name of the member with that id, if there is one.
    std::string Name() const {
        const std::optional<Set> declared = name.empty() ? GetMemberByID(id) : std::nullopt;
        return std::string(declared ? declared->name : name);
    }
    void SetName(std::string_view lasting) { name = lasting; }

    std::string ToString() const {
        return fmt::format("{0}, ID: {1}, Name: {2}", Engine::FullTypeName(Type()), id, Name());
    }
    std::size_t GetHashCode() const { return Type().hash_code() ^ (static_cast<std::size_t>(id) * hashFactor); }

    friend constexpr bool operator==(const Set& left, const Set& right) { return left.ID() == right.ID(); }
    friend constexpr auto operator<=>(const Set& left, const Set& right) { return left.ID() <=> right.ID(); }

private:
    static constexpr std::size_t hashFactor = 397;

    template <class Value>
    static std::optional<Set> FindMember(Value wanted, Value Enumeration::* field) {
        const Engine::List<Set> members = Set::Members();
        const auto found = std::ranges::find(members, wanted, field);
        return found == members.end() ? std::nullopt : std::optional(*found);
    }

    int id = 0;
    std::string_view name;
};

} // namespace Tyrm_Framework

template <class Set>
    requires std::derived_from<Set, Tyrm_Framework::Enumeration<Set>>
struct Engine::Codec<Set> {
    static void Load(Set& value, const Node& node, Reader& reader) {
        const std::string text = reader.Text(node);
        for (const Set& member : Set::Members()) {
            if (member.Name() == text || std::to_string(member.ID()) == text) {
                value = member;
                return;
            }
        }
        reader.Report(node, fmt::format("\"{}\" is not a member of {}", text, TypeName(typeid(Set))));
    }
    static Node Save(const Set& value, SaveStyle style) {
        return style == SaveStyle::Json ? SaveValue(value.ID(), style) : Node::Scalar(value.Name());
    }
};
