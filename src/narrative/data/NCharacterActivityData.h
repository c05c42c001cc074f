#pragma once

#include "narrative/data/NActivityData.h"

namespace Kestrune::NarrativeEngine {

/// An activity that shows characters and has a flowchart to talk with. Two that share a character never appear
/// together.
class NCharacterActivityData final : public NActivityData {
public:
    using CharacterList = Engine::List<Engine::Ref<Storyflow::OrvikCharacter>>;

    static void Describe(Engine::Type<NCharacterActivityData>& type);

    NRequiredActivityInfo RequiredSubclassInfo() const override;

    const std::string& FlowchartId() const { return flowchartId; }
    const CharacterList& Characters() const { return characters; }
    bool HasCharacters() const { return !characters.empty(); }
    bool HasCharacter(const Engine::Ref<Storyflow::OrvikCharacter>& character) const {
        return characters.Contains(character);
    }
    bool HasAnyCharacter(const CharacterList& others) const;
    bool HasOrvikCharacter(std::string_view name) const;
    bool HasAnyOrvikCharacter(const Engine::List<std::string>& names) const;
    /// Whether it can stand in for its character at any time: it shows nobody else, and depends on nothing.
    bool CanBeBackupCharacter() const;

    void Validate(Engine::Problems& problems) const override;

private:
    std::string flowchartId;
    CharacterList characters;
};

} // namespace Kestrune::NarrativeEngine
