/*
 * Finds a class's description by run-time type or by name, and works through it to load, copy,
 * save, read and call the members of an instance. Index fills the lookup by type and Publish the
 * lookup by name, both in one process-wide catalogue. Described hands over the address of its most
 * derived object; TypeInfo goes on from there towards the bases, adjusting the pointer with upcast
 * at each step, because a member expects the address of the class that described it.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/TypeName.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Catalogue {
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    // The keys view the descriptions' own name strings, so a published description must stay where
    // it is and keep its name; TypeOf holds it in a static.
    std::map<std::string_view, const TypeInfo*> byName;
    std::set<const TypeInfo*> createdByContent;
};

// Built on first use, so that a registration made during static initialisation already finds it.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

template <class Info>
const Info* Named(const std::vector<std::unique_ptr<Info>>& infos, std::string_view name) {
    for (const auto& info : infos) {
        if (info->name == name) {
            return info.get();
        }
    }
    return nullptr;
}

// Goes down to the scalars, so a list of two texts gives two mentions of the same kind.
void MentionAll(const Node& node, std::string_view kind, Reader& reader) {
    if (node.IsScalar()) {
        reader.Mention(node, kind);
    }
    for (const Node& item : node.items) {
        MentionAll(item, kind, reader);
    }
}

} // namespace

const TypeInfo& Described::Description() const {
    const auto& byType = TheCatalogue().byType;
    // Looks for the exact dynamic type: a derived class whose own TypeOf never ran is not found
    // through its base, and throws.
    const auto found = byType.find(typeid(*this));
    if (found == byType.end()) {
        throw std::logic_error(TypeName(typeid(*this)) + " is not registered");
    }
    return *found->second;
}

void Described::Validate(Problems&) const {}

bool Described::ReadMember(std::string_view name, Node& value) const {
    // The cast to void gives the start of the whole object, which may differ from `this` under
    // multiple inheritance; FindMember may then move it to a base.
    void* owner = const_cast<void*>(dynamic_cast<const void*>(this));
    const MemberInfo* member = Description().FindMember(name, owner);
    if (member) {
        value = member->Save(owner, SaveStyle::Script);
    }
    return member != nullptr;
}

void Described::LoadFields(const Node& node, Reader& reader) {
    Description().Load(dynamic_cast<void*>(this), node, reader);
}

void Described::CopyFields(const Described& original, const Copier& copier) {
    origin = original.origin;
    Description().Copy(dynamic_cast<void*>(this), dynamic_cast<const void*>(&original), copier);
}

bool Described::CallMethod(std::string_view name, std::span<const Node> arguments, Reader& reader) {
    void* owner = dynamic_cast<void*>(this);
    const MethodInfo* method = Description().FindMethod(name, owner);
    if (!method) {
        return false;
    }
    // Must come before Call, which indexes one argument per parameter without checking the span's
    // size.
    if (arguments.size() != method->arity) {
        throw std::invalid_argument(
            fmt::format("{} takes {} arguments, not {}", name, method->arity, arguments.size()));
    }
    method->Call(owner, arguments, reader);
    return true;
}

bool Described::CallMethod(std::string_view name) {
    Reader reader;
    return CallMethod(name, {}, reader);
}

// States inherit this, so content that names one gets a report and the value stays as it was.
void MemberInfo::Load(void*, const Node& node, Reader& reader) const {
    reader.Report(node, fmt::format("{} is run-time state, which content cannot set", name));
}

// States inherit this too: a copy keeps its own run-time values.
void MemberInfo::Copy(void*, const void*, const Copier&) const {}

// Comparing addresses is enough, as TypeOf holds a single description per class.
bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || (base && base->Is(other));
}

std::unique_ptr<Described> TypeInfo::Create() const {
    if (!create) {
        throw std::logic_error(name + " cannot be created");
    }
    return create();
}

void TypeInfo::Load(void* value, const Node& node, Reader& reader) const {
    // A null node counts as an empty map: it loads nothing and reports nothing.
    if (!node.IsMap() && !node.IsNull()) {
        reader.Report(node, fmt::format("expected the fields of {}", name));
        return;
    }
    for (std::size_t index = 0; index < node.keys.size(); ++index) {
        const Node& item = node.items[index];
        // Starts again from the whole object for each key, as FindMember moves the pointer when
        // the member belongs to a base.
        void* owner = value;
        const MemberInfo* member = FindMember(node.keys[index], owner);
        // A lenient reader passes over states as well as unknown names; a strict one lets a state
        // through to MemberInfo::Load, which reports it.
        if (reader.ignoresUnknownFields && (!member || !member->authored)) {
            continue;
        }
        if (!member) {
            reader.Report(item, fmt::format("{} has no field {}", name, node.keys[index]));
            continue;
        }
        member->Load(owner, item, reader);
        if (!member->refersTo.empty()) {
            MentionAll(item, member->refersTo, reader);
        }
    }
}

void TypeInfo::Copy(void* value, const void* original, const Copier& copier) const {
    if (base) {
        // Both pointers have to move to the base together, since the base's members cast them to
        // the base class.
        base->Copy(upcast(value), Upcast(original), copier);
    }
    for (const auto& member : members) {
        member->Copy(value, original, copier);
    }
}

Node TypeInfo::Save(const void* value, SaveStyle style) const {
    Node node = base ? base->Save(Upcast(value), style) : Node::EmptyMap();
    for (const auto& member : members) {
        if (member->authored || style == SaveStyle::Script) {
            node.Set(member->name, member->Save(value, style));
        }
    }
    return node;
}

// A class's own member hides one of the same name in a base. When none is found, `value` has still
// been moved to the furthest base, so callers must not use it then.
const MemberInfo* TypeInfo::FindMember(std::string_view member, void*& value) const {
    if (const MemberInfo* own = Named(members, member); own || !base) {
        return own;
    }
    value = upcast(value);
    return base->FindMember(member, value);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, void*& value) const {
    if (const MethodInfo* own = Named(methods, method); own || !base) {
        return own;
    }
    value = upcast(value);
    return base->FindMethod(method, value);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    // Null stays null through every upcast, so the search works without an instance.
    void* nothing = nullptr;
    return FindMethod(method, nothing);
}

void Types::Index(const std::type_info& type, const TypeInfo& description) {
    TheCatalogue().byType.emplace(type, &description);
}

void Types::Publish(const TypeInfo& description) {
    // A taken name makes emplace return the existing entry: the same description passes quietly,
    // another one throws.
    if (TheCatalogue().byName.emplace(description.Name(), &description).first->second != &description) {
        throw std::logic_error("two registered classes are called " + description.Name());
    }
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto& byName = TheCatalogue().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, description] : TheCatalogue().byName) {
        all.push_back(description);
    }
    return all;
}

std::vector<const TypeInfo*> Types::DerivedFrom(const TypeInfo& base) {
    std::vector<const TypeInfo*> derived = All();
    std::erase_if(derived, [&](const TypeInfo* type) { return type == &base || !type->Is(base); });
    return derived;
}

std::unique_ptr<Described> Types::Create(std::string_view name, const Node& node, Reader& reader) {
    const TypeInfo* type = Find(name);
    if (!type || !type->CanCreate()) {
        reader.Report(node, type ? fmt::format("{} is abstract", name) : fmt::format("unknown type {}", name));
        return nullptr;
    }
    // Marks the bases too: if B describes A as its base, creating a B makes WasCreatedByContent
    // true for both.
    for (const TypeInfo* used = type; used; used = used->Base()) {
        TheCatalogue().createdByContent.insert(used);
    }
    auto instance = type->Create();
    instance->SetOrigin(node.source);
    return instance;
}

bool Types::WasCreatedByContent(const TypeInfo& description) {
    return TheCatalogue().createdByContent.contains(&description);
}

} // namespace Engine
