#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace Zandoro {

/// The variables of one namespace of keys, as two parallel lists.
struct VarCheckerDataMember {
    static void Describe(Engine::Type<VarCheckerDataMember>& type);

    /// Does nothing for an empty name, or one that is there.
    void AddVariable(const std::string& name, const std::string& value);
    void RemoveVariable(std::string_view name) { RemoveVariable(Variable.IndexOf(name)); }
    void RemoveVariable(int index);
    std::optional<std::string> ValueOf(std::string_view name) const;

    Engine::List<std::string> Variable;
    Engine::List<std::string> Value;
};

/// For a build that has its account keys compiled in: a template of the keys that every product needs, one product's
/// values for them, and the source text of their classes. The game itself reads its keys from the settings.
class VarCheckerData final : public Engine::Asset {
public:
    static void Describe(Engine::Type<VarCheckerData>& type);
    static Engine::Ref<VarCheckerData> Instance();

    /// The namespace's place in the template, or -1.
    int SystemCollectionIndex(std::string_view name) const { return Collections.IndexOf(name); }
    bool IsSystemCollection(std::string_view name) const { return SystemCollectionIndex(name) >= 0; }
    bool IsSystemVar(std::string_view space, std::string_view name) const {
        return DefaultValue(space, name).has_value();
    }
    std::optional<std::string> DefaultValue(std::string_view space, std::string_view name) const;
    std::optional<std::string> GetStativVar(std::string_view space, std::string_view name) const;

    /// Adds to `other` whatever of the template it lacks, keeping its values, and gives it as JSON.
    std::string UpdateJSON(VarCheckerData& other) const;
    Engine::List<std::string> GenerateVarsFile() const;

    Engine::List<std::string> Namespace;
    Engine::List<VarCheckerDataMember> Class;

private:
    void OnLoaded() override { MergeInto(*this); }
    void MergeInto(VarCheckerData& other) const;

    // The template.
    Engine::List<std::string> Collections;
    Engine::List<VarCheckerDataMember> Vars;
};

} // namespace Zandoro
