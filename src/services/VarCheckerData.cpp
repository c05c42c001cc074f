/*
 * Merges a template of key names and default values into a product's own set and writes that set
 * out as C++ source. Everything rests on parallel lists: `Collections` goes with `Vars`,
 * `Namespace` with `Class`, and in each member `Variable` with `Value`, so an insertion or removal
 * in one must be made at the same place in the other. Loading the asset merges the template into
 * the asset itself; `UpdateJSON` does the same for another one.
 */
#include "services/VarCheckerData.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"

namespace Zandoro {
namespace {

using namespace Engine;

// Goes into the output as a single list entry that holds two line breaks, so entries and lines of
// text don't match one to one.
constexpr const char* comment = "//Warning: This script is generated automatically.\n"
                                "//Any manual modifications will be overwritten.\n";

template <class T>
void InsertAt(List<T>& list, int place, T item) {
    // The place is capped at the list's end: place 3 in a list of one item appends at index 1.
    list.insert(list.begin() + std::min(place, list.Count()), std::move(item));
}

void AddClass(List<std::string>& lines, const VarCheckerDataMember& member, const std::string& indent) {
    lines.insert(lines.end(), {indent + "struct KeysFile", indent + "{"});
    for (int index = 0; index < member.Variable.Count(); ++index) {
        // JSON gives the value its quotes and escapes, so a variable `Key` with the value abc
        // becomes `static constexpr auto Key = "abc";`.
        lines.push_back(fmt::format("{}\tstatic constexpr auto {} = {};", indent, member.Variable[index],
                                    Json::ToJson(member.Value[index])));
    }
    lines.push_back(indent + "};");
}

} // namespace

void VarCheckerDataMember::Describe(Type<VarCheckerDataMember>& type) {
    type.Field("Variable", &VarCheckerDataMember::Variable).Field("Value", &VarCheckerDataMember::Value);
}

void VarCheckerDataMember::AddVariable(const std::string& name, const std::string& value) {
    // A name that is there keeps its old value; the new one is dropped.
    if (!name.empty() && !Variable.Contains(name)) {
        Variable.push_back(name);
        Value.push_back(value);
    }
}

void VarCheckerDataMember::RemoveVariable(int index) {
    if (Variable.HasIndex(index) && Value.HasIndex(index)) {
        Variable.RemoveAt(index);
        Value.RemoveAt(index);
    }
}

std::optional<std::string> VarCheckerDataMember::ValueOf(std::string_view name) const {
    const int index = Variable.IndexOf(name);
    // A name that isn't there gives no value, while one stored with an empty value gives an empty
    // string.
    return Value.HasIndex(index) ? std::optional(Value[index]) : std::nullopt;
}

void VarCheckerData::Describe(Type<VarCheckerData>& type) {
    type.Field("Collections", &VarCheckerData::Collections)
        .Field("Vars", &VarCheckerData::Vars)
        .Field("Namespace", &VarCheckerData::Namespace)
        .Field("Class", &VarCheckerData::Class);
}

Ref<VarCheckerData> VarCheckerData::Instance() {
    return Assets::Load<VarCheckerData>("VarCheckerData");
}

// Reads the template; `GetStativVar` reads the product's own values.
std::optional<std::string> VarCheckerData::DefaultValue(std::string_view space, std::string_view name) const {
    return IsSystemCollection(space) ? Vars[SystemCollectionIndex(space)].ValueOf(name) : std::nullopt;
}

std::optional<std::string> VarCheckerData::GetStativVar(std::string_view space, std::string_view name) const {
    return Namespace.Contains(space) ? Class[Namespace.IndexOf(space)].ValueOf(name) : std::nullopt;
}

// `other` itself is changed, not only the text that is returned.
std::string VarCheckerData::UpdateJSON(VarCheckerData& other) const {
    MergeInto(other);
    return Json::ToJson(other);
}

// Only `Namespace` and `Class` of `other` change, and the loops run over `Collections` and `Vars`,
// so `other` may be this same asset, as it is on loading.
void VarCheckerData::MergeInto(VarCheckerData& other) const {
    for (int space = 0; space < Collections.Count(); ++space) {
        if (!other.Namespace.Contains(Collections[space])) {
            InsertAt(other.Namespace, space, Collections[space]);
            InsertAt(other.Class, space, {});
        }
        // Taken after the insertions above, since inserting into `Class` can move its elements and
        // leave an earlier reference dangling.
        VarCheckerDataMember& member = other.Class[other.Namespace.IndexOf(Collections[space])];
        const VarCheckerDataMember& wanted = Vars[space];
        for (int place = 0; place < wanted.Variable.Count(); ++place) {
            if (!member.Variable.Contains(wanted.Variable[place])) {
                // Keeps the template's order where it can: for a template of A, B, C and a member
                // with A, C, the missing B goes in at place 1 and gives A, B, C.
                InsertAt(member.Variable, place, wanted.Variable[place]);
                InsertAt(member.Value, place, wanted.Value[place]);
            }
        }
    }
}

List<std::string> VarCheckerData::GenerateVarsFile() const {
    List<std::string> lines{comment};
    for (int space = 0; space < Namespace.Count(); ++space) {
        if (Class[space].Variable.empty()) {
            continue;
        }
        // Each struct is called `KeysFile`, so the namespace tells them apart; the one with an
        // empty name is written at the top level without indent.
        if (Namespace[space].empty()) {
            AddClass(lines, Class[space], "");
        } else {
            lines.insert(lines.end(), {"namespace " + Namespace[space], "{"});
            AddClass(lines, Class[space], "\t");
            lines.emplace_back("}");
        }
        lines.emplace_back();
    }
    return lines;
}

} // namespace Zandoro
