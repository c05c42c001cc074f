/*
 * Answers questions about which characters an activity shows and checks that its flowchart exists.
 * Characters are compared in two ways, by reference or by the text of their name, and the versions
 * that take a list build on the ones that take a single character. In both, one match is enough
 * and an empty list matches nothing.
 */
#include "narrative/data/NCharacterActivityData.h"

#include "dialogue/OrvikCharacter.h"
#include "dialogue/OrvikFlowchart.h"
#include "engine/assets/Assets.h"
#include "engine/core/Problems.h"
#include "narrative/authoring/CreationInfo.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NCharacterActivityData::Describe(Engine::Type<NCharacterActivityData>& type) {
    type.Base<NActivityData>()
        .Field("flowchartId", &NCharacterActivityData::flowchartId)
        .Field("characters", &NCharacterActivityData::characters);
}

NRequiredActivityInfo NCharacterActivityData::RequiredSubclassInfo() const {
    return ActivityInfoOf<NCharacterActivityData>(NActivityType::Character);
}

bool NCharacterActivityData::HasAnyCharacter(const CharacterList& others) const {
    return std::ranges::any_of(others, [this](const auto& other) { return HasCharacter(other); });
}

// Compares the whole name exactly, so a difference in case or spacing is no match.
bool NCharacterActivityData::HasOrvikCharacter(std::string_view name) const {
    return std::ranges::any_of(characters, [name](const auto& character) { return character->NameText() == name; });
}

bool NCharacterActivityData::HasAnyOrvikCharacter(const List<std::string>& names) const {
    return std::ranges::any_of(names, [this](const std::string& name) { return HasOrvikCharacter(name); });
}

// An activity without characters is refused just like one with two, since there must be exactly
// one to stand in for. Any single exclusion rule is also enough to refuse it.
bool NCharacterActivityData::CanBeBackupCharacter() const {
    const NNarrativeActivityExclusions& rules = ExclusionDependencies();
    return characters.Count() == 1 && !rules.HasTutorialMembers() && !rules.HasOverwrittenActivities() &&
           !rules.HasActivityExclusions() && !rules.HasItemsExclusions();
}

void NCharacterActivityData::Validate(Problems& problems) const {
    const auto isNamed = [this](const auto& flowchart) { return flowchart->Owner().Name() == flowchartId; };
    // An activity may go without a flowchart, so an empty id is no problem, and the flowcharts are
    // not loaded for it. Otherwise the id is matched against the name of the object that owns the
    // flowchart.
    if (!flowchartId.empty() &&
        std::ranges::none_of(Assets::LoadAll<Storyflow::OrvikFlowchart>("StoryflowFlowcharts"), isNamed)) {
        problems.Add(Origin(), fmt::format("there is no flowchart \"{}\"", flowchartId));
    }
}

} // namespace Kestrune::NarrativeEngine
