#pragma once

#include "engine/core/Node.h"
#include "engine/core/Reader.h"
#include "engine/core/Tracked.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Problems;
class TypeInfo;

/// What a class's Describe fills in; see Type.h.
template <class T>
class Type;

/// A thing whose class content can name: a component, an asset, an animator behaviour, a flowchart command.
class Described : public Tracked {
public:
    /// The description of its own, most derived class.
    const TypeInfo& Description() const;
    /// Where content wrote it.
    const Source& Origin() const { return origin; }
    void SetOrigin(const Source& source) { origin = source; }

    /// Reports the rules of the game that its authored data breaks. Only the content check calls this, on things that
    /// are loaded and wired but have had no callback.
    virtual void Validate(Problems& problems) const;

    /// A field or state as a script sees it; false when there is none of that name.
    bool ReadMember(std::string_view name, Node& value) const;
    void LoadFields(const Node& node, Reader& reader);
    /// `original` is of the same class.
    void CopyFields(const Described& original, const Copier& copier);

    /// Calls a described method; false when there is none of that name. Arguments that do not fit throw.
    bool CallMethod(std::string_view name, std::span<const Node> arguments, Reader& reader);
    bool CallMethod(std::string_view name);

private:
    Source origin;
};

/// A described field or state. `owner` points at the class that described it.
class MemberInfo {
public:
    virtual ~MemberInfo() = default;
    virtual Node Save(const void* owner, SaveStyle style) const = 0;
    virtual void Load(void* owner, const Node& node, Reader& reader) const;
    virtual void Copy(void* owner, const void* original, const Copier& copier) const;

    std::string_view name;
    /// A field, as opposed to a state.
    bool authored = false;
    /// What kind of name its text is, if any: see Reader::Mention.
    std::string_view refersTo;
};

/// A method that can be called by name.
class MethodInfo {
public:
    virtual ~MethodInfo() = default;
    /// Reads the arguments, of which there are `arity`, and makes the call unless `owner` is null.
    virtual void Call(void* owner, std::span<const Node> arguments, Reader& reader) const = 0;

    std::string_view name;
    std::size_t arity = 0;
};

/// Everything that a class's Describe says. The `value` of each operation points at an instance of exactly this class.
class TypeInfo {
public:
    const std::string& Name() const { return name; }
    const TypeInfo* Base() const { return base; }
    /// Whether this is `other`, or describes it as a base at any depth.
    bool Is(const TypeInfo& other) const;

    bool CanCreate() const { return create != nullptr; }
    std::unique_ptr<Described> Create() const;

    void Load(void* value, const Node& node, Reader& reader) const;
    void Copy(void* value, const void* original, const Copier& copier) const;
    /// A map of the members, those of the base first.
    Node Save(const void* value, SaveStyle style) const;

    /// Each looks in the bases too, and moves `value`, which may be null, to the class that has the member.
    const MemberInfo* FindMember(std::string_view member, void*& value) const;
    const MethodInfo* FindMethod(std::string_view method, void*& value) const;
    const MethodInfo* FindMethod(std::string_view method) const;

private:
    template <class>
    friend class Type;

    const void* Upcast(const void* value) const { return upcast(const_cast<void*>(value)); }

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*upcast)(void*) = nullptr;
    std::unique_ptr<Described> (*create)() = nullptr;
    std::vector<std::unique_ptr<MemberInfo>> members;
    std::vector<std::unique_ptr<MethodInfo>> methods;
};

/// The described classes of the process.
namespace Types {

/// Lets instances find their description. TypeOf does this.
void Index(const std::type_info& type, const TypeInfo& description);
/// Lets content name the class. Register does this.
void Publish(const TypeInfo& description);

/// A registered class, or null.
const TypeInfo* Find(std::string_view name);
/// The registered classes, by name.
std::vector<const TypeInfo*> All();
/// The registered classes that describe `base` as one of their bases, by name.
std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);

/// Makes an instance of the registered class that content names at `node`; null after reporting why it cannot.
std::unique_ptr<Described> Create(std::string_view name, const Node& node, Reader& reader);
/// Whether content has asked for an instance of the class in this process.
bool WasCreatedByContent(const TypeInfo& description);

} // namespace Types
} // namespace Engine
