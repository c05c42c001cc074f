/*
 * Builds a cast from forced entries and ordinary candidates, in stages that take the losers out of
 * the shared `candidates` list. The constructor gathers the forced entries. AutomaticFilter then
 * collects the unlocked activities, thins them, and puts the forced ones in front of the shuffled
 * rest, unless a tutorial dictates the cast; Filter starts from a given list instead. Both end in
 * ResolveClashes, where an earlier place in the list wins. Random draws are used up in stage
 * order, so adding or moving one changes those after it.
 */
#include "narrative/selection/NActivitiesFilter.h"

#include "dialogue/OrvikCharacter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "narrative/RuntimeData.h"
#include "narrative/data/NActivityDatabase.h"
#include "narrative/data/NCharacterActivityData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

using Entry = NActivitiesFilter::Entry;
using Entries = NActivitiesFilter::Entries;
using RuntimeData = NSceneController::RuntimeData;

constexpr int certain = 100;

template <class T>
void Append(List<T>& list, const List<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The links go in as the same entry objects that the owner holds, so marking the owner through
// this function also finds its links among the candidates.
void AppendWithLinks(Entries& entries, const Entry& entry) {
    entries.push_back(entry);
    Append(entries, entry->linkedData);
}

Entry PlainEntry(const Ref<NActivityData>& activity) {
    return std::make_shared<NActivitiesFilter::Activity>(activity);
}

// Links go one level deep: they are plain entries, so what a linked activity would itself bring is
// not followed.
Entry LinkedEntry(const Ref<NActivityData>& activity) {
    Entries links;
    std::ranges::transform(activity->ExclusionDependencies().OverwrittenActivities(), std::back_inserter(links),
                           PlainEntry);
    return std::make_shared<NActivitiesFilter::Activity>(activity, std::move(links));
}

const NNarrativeActivityExclusions& RulesOf(const Entry& entry) {
    return entry->data->ExclusionDependencies();
}

/// Null for the other kinds.
const NCharacterActivityData* AsCharacter(const Entry& entry) {
    return entry->data.As<NCharacterActivityData>().Get();
}

// Activities of other kinds never clash here, as both sides must be character activities.
bool ShareCharacter(const Entry& one, const Entry& other) {
    return AsCharacter(one) && AsCharacter(other) &&
           AsCharacter(one)->HasAnyCharacter(AsCharacter(other)->Characters());
}

/// Each activity once, in the place of its first entry.
ActivityList ActivitiesOf(const Entries& entries) {
    ActivityList activities;
    for (const Entry& entry : entries) {
        if (!activities.Contains(entry->data)) {
            activities.push_back(entry->data);
        }
    }
    return activities;
}

/// The same for all activities that show the same characters.
std::string GetCharactersId(const NCharacterActivityData& activity) {
    List<std::string> names;
    for (const auto& character : activity.Characters()) {
        names.push_back(character->NameText());
    }
    // Sorting makes the id independent of the order in the cast: "B,A" and "A,B" both become
    // "A,B".
    std::ranges::sort(names);
    return Text::Join(names, ",");
}

} // namespace

NActivitiesFilter::NActivitiesFilter(Ref<NSceneData> sceneData, ActivityIds overwrittenActivitiesIds,
                                     bool checkUnlockedItems)
    : sceneData(std::move(sceneData)), overwrittenActivitiesIds(std::move(overwrittenActivitiesIds)) {
    FilterOverwrittenActivities(checkUnlockedItems);
}

void NActivitiesFilter::FilterOverwrittenActivities(bool checkUnlockedItems) {
    for (const Ref<NActivityData>& activity : NActivityDatabase::ExpectActivities(overwrittenActivitiesIds)) {
        // The item test is the only condition these ids can be held to; dates, hours and save
        // variables are not asked.
        if (!checkUnlockedItems || activity->ExclusionDependencies().IsUnlockedBasedOnItems()) {
            Force(activity);
        }
    }
    for (const Ref<NActivityData>& activity :
         NActivityDatabase::ExpectActivities(sceneData->RuntimeData().PriorityActivities())) {
        const NNarrativeActivityExclusions& rules = activity->ExclusionDependencies();
        // A priority activity without the appear-date flag is forced unconditionally; one with the
        // flag must also be unlocked.
        if (rules.IsUnlocked() || !rules.PrioritizeWhenAppearDateChange()) {
            Force(activity);
        }
    }
}

void NActivitiesFilter::Force(const Ref<NActivityData>& activity) {
    // Also skips an activity that is present only because another forced one brought it.
    if (ActivitiesOf(overwrittenActivities).Contains(activity)) {
        return;
    }
    overwrittenActivities.push_back(LinkedEntry(activity));
    // What a forced activity brings is forced in its own right, and stays even if the other has to go.
    std::ranges::transform(activity->ExclusionDependencies().OverwrittenActivities(),
                           std::back_inserter(overwrittenActivities), PlainEntry);
}

ActivityList NActivitiesFilter::AutomaticFilter(bool onlyLoadOverwrittenActivities) {
    if (sceneData->Activities().empty()) {
        Log::Error("No Activities to show, make sure the activities are properly loaded the for Scene {}",
                   sceneData->DataName());
        return {};
    }
    // Without this step the candidates stay empty and only the forced entries reach the result.
    if (!onlyLoadOverwrittenActivities) {
        GetUnlockedActivities();
    }
    // Must come before the thinning stages, so that chance or a clash cannot remove a member of
    // the tutorial's cast.
    if (ActivityList dictated = FilterCandidatesByTutorialActivities(); !dictated.empty()) {
        Displace(FilterType::Tutorial);
        Displace(FilterType::FullResult);
        return dictated;
    }
    // These three stages see only ordinary candidates. The forced entries join in
    // ShuffleCandidates, which is why neither probability nor a group draw can drop them.
    FilterCandidatesByPrioritizedActivitiesFromDate();
    FilterCandidatesByShowProbability();
    FilterCandidatesByCharacterGroupType();
    ShuffleCandidates();
    return ResolveClashes();
}

ActivityList NActivitiesFilter::Filter(const ActivityList& activitiesData, ActivityList& removedActivities) {
    // Forced entries go first so that they win in ResolveClashes. Unlike in the shuffle, the links
    // of a given activity are not added as candidates.
    candidates = overwrittenActivities;
    for (const Ref<NActivityData>& activity : activitiesData) {
        if (!ActivitiesOf(candidates).Contains(activity)) {
            candidates.push_back(LinkedEntry(activity));
        } else if (overwrittenActivitiesIds.Contains(activity->Id())) {
            // With ids {7}, 7 forced, and 5 and 7 given, the result can hold the new 7 and 5,
            // while the old 7 is reported as removed. A repeated activity whose id is not listed
            // is simply ignored.
            displaced.push_back(LinkedEntry(activity));
        }
    }
    ActivityList result = ResolveClashes();
    removedActivities = ActivitiesOf(displaced);
    return result;
}

ActivityList NActivitiesFilter::ResolveClashes() {
    // Character clashes are settled first, so the requirement checks see only the survivors.
    // Required characters come last, because only then is it known who is missing.
    FilterCandidatesBySameCharacters();
    FilterCandidatesByShowableCandidates();
    VerifyRequiredCharacters();
    RuntimeData::State::SetFilterResult(FilterType::FullResult, candidates, displaced);
    return ActivitiesOf(candidates);
}

void NActivitiesFilter::Displace(FilterType stage, const Entries& marked) {
    // Matches by identity, so another entry for the same activity stays. With nothing marked, the
    // call only records the stage.
    std::erase_if(candidates, [&](const Entry& entry) { return marked.Contains(entry); });
    Append(displaced, marked);
    RuntimeData::State::SetFilterResult(stage, candidates, marked);
}

void NActivitiesFilter::GetUnlockedActivities() {
    for (const Ref<NActivityData>& activity : sceneData->Activities()) {
        if (activity->ExclusionDependencies().IsUnlocked()) {
            candidates.push_back(LinkedEntry(activity));
        }
    }
    Displace(FilterType::Unlocked);
}

ActivityList NActivitiesFilter::FilterCandidatesByTutorialActivities() const {
    // A tutorial is looked for only when something is forced.
    if (overwrittenActivities.empty()) {
        return {};
    }
    Entries all = overwrittenActivities;
    Append(all, candidates);
    for (const Entry& entry : all) {
        // The first match decides, with forced entries asked before unlocked ones. The cast is
        // that entry and its company alone; other forced activities are left out.
        if (ActivityList company; RulesOf(entry).CheckForTutorialMembers(company)) {
            Entries cast{entry};
            std::ranges::transform(company, std::back_inserter(cast), PlainEntry);
            return ActivitiesOf(cast);
        }
    }
    return {};
}

void NActivitiesFilter::FilterCandidatesByPrioritizedActivitiesFromDate() {
    Entries prioritized;
    std::ranges::copy_if(candidates, std::back_inserter(prioritized), [](const Entry& entry) {
        // Only the flag is read here; the candidates have already passed IsUnlocked.
        return AsCharacter(entry) && RulesOf(entry).PrioritizeWhenDateModifierIsInRange();
    });
    // No record is left for this stage when nothing is prioritized.
    if (prioritized.empty()) {
        return;
    }
    Entries marked;
    std::ranges::copy_if(candidates, std::back_inserter(marked), [&](const Entry& entry) {
        // If P is prioritized with characters a and b, an ordinary Q with b goes and R with c
        // stays. Two prioritized entries do not displace each other here.
        return !prioritized.Contains(entry) && std::ranges::any_of(prioritized, std::bind_front(ShareCharacter, entry));
    });
    Displace(FilterType::PrioritizedByDate, marked);
}

void NActivitiesFilter::FilterCandidatesByShowProbability() {
    Entries marked;
    for (const Entry& entry : candidates) {
        // Takes no draw, so switching this flag on one activity shifts the draws of those after
        // it.
        if (RulesOf(entry).AlwaysShow()) {
            continue;
        }
        const float roll = static_cast<float>(RuntimeData::Stream().Value()) * certain;
        // At probability 50 the threshold is 50: a draw of 0.5 gives 50 and drops the entry, while
        // 0.75 gives 75 and keeps it.
        if (roll <= static_cast<float>(certain - RulesOf(entry).ShowProbability())) {
            marked.push_back(entry);
        }
    }
    Displace(FilterType::ShowProbability, marked);
}

void NActivitiesFilter::FilterCandidatesByCharacterGroupType() {
    Zandoro::OrvikSerializableDictionary<std::string, Entries> groups;
    for (const Entry& entry : candidates) {
        const NCharacterActivityData* activity = AsCharacter(entry);
        if (!activity || !activity->HasCharacters()) {
            continue;
        }
        // Collected before the group draw, so an entry that loses the draw can still serve as a
        // backup. It is filed under its first character only.
        if (activity->CanBeBackupCharacter()) {
            backupCharacterActivities[activity->Characters().front().Get()].push_back(entry);
        }
        groups[GetCharactersId(*activity)].push_back(entry);
    }
    if (groups.Count() == 0) {
        return;
    }
    for (const Entry& forced : overwrittenActivities) {
        if (const NCharacterActivityData* activity = AsCharacter(forced)) {
            // Replaces the ordinary members, leaving a group of one and so no draw. Those members
            // remain candidates until FilterCandidatesBySameCharacters, where the forced entry
            // stands ahead of them.
            groups[GetCharactersId(*activity)] = {forced};
        }
    }
    Entries marked;
    for (auto [key, members] : groups) {
        if (members.Count() > 1) {
            // Takes the winner out of the list, so what is left is displaced: of three members, a
            // draw of 1 keeps the middle one and marks the other two.
            members.RemoveAt(RuntimeData::Stream().Range(0, members.Count()));
            Append(marked, members);
        }
    }
    Displace(FilterType::CharacterGroupType, marked);
}

void NActivitiesFilter::ShuffleCandidates() {
    // Starts the new order with the forced entries, whose companions Force has already added, and
    // holds the old candidates aside to be drawn one by one with their links.
    Entries left = std::exchange(candidates, overwrittenActivities);
    while (!left.empty()) {
        AppendWithLinks(candidates, left.Take(RuntimeData::Stream().Range(0, left.Count())));
    }
    Displace(FilterType::Shuffle);
}

void NActivitiesFilter::FilterCandidatesBySameCharacters() {
    Entries accepted;
    Entries marked;
    for (const Entry& entry : candidates) {
        // Compares with accepted entries only. For unlinked entries showing {a}, {a,b} and {b},
        // the second loses to the first and so does not block the third.
        if (std::ranges::any_of(accepted, std::bind_front(ShareCharacter, entry))) {
            AppendWithLinks(marked, entry);
        } else {
            accepted.push_back(entry);
        }
    }
    Displace(FilterType::SameCharacters, marked);
}

void NActivitiesFilter::FilterCandidatesByShowableCandidates() {
    // A snapshot: it does not shrink when an entry is refused further down.
    const ActivityList present = ActivitiesOf(candidates);
    ActivityList required = ActivitiesOf(overwrittenActivities);
    ActivityList excluded;

    const auto admit = [&](const Entry& entry) {
        // Works on a copy, so an entry refused by the exclusion check leaves no requirements
        // behind.
        ActivityList nowRequired = required;
        // Forced activities, and those an admitted entry needs, skip the requirement check but
        // still face the exclusion check.
        if (!required.Contains(entry->data)) {
            ActivityList needs;
            if (!RulesOf(entry).CheckRequiredActivities(present, excluded, needs)) {
                return false;
            }
            needs.Remove(entry->data);
            Append(nowRequired, needs);
        }
        ActivityList unwanted;
        if (!RulesOf(entry).CheckExcludedActivities(present, nowRequired, unwanted)) {
            return false;
        }
        Append(excluded, unwanted);
        required = std::move(nowRequired);
        return true;
    };

    Entries marked;
    for (const Entry& entry : candidates) {
        if (!admit(entry)) {
            AppendWithLinks(marked, entry);
        }
    }
    // A second pass is needed because an exclusion may name an entry that the loop has already
    // gone by. It compares activities, so every entry of an excluded one goes.
    for (const Ref<NActivityData>& activity : excluded) {
        for (const Entry& entry : candidates) {
            if (entry->data == activity && !marked.Contains(entry)) {
                AppendWithLinks(marked, entry);
            }
        }
    }
    Displace(FilterType::Showable, marked);
}

void NActivitiesFilter::VerifyRequiredCharacters() {
    for (const Ref<Storyflow::OrvikCharacter>& vip : sceneData->Exclusions().VipCharacters()) {
        const auto shows = [&](const Entry& entry) {
            return AsCharacter(entry) && AsCharacter(entry)->HasCharacter(vip);
        };
        // Null characters are skipped before the search can use them.
        if (!vip || std::ranges::any_of(candidates, shows)) {
            continue;
        }
        // Backups are gathered only on the AutomaticFilter path; under Filter a missing character
        // is just logged.
        if (const Entries& backups = backupCharacterActivities[vip.Get()]; backups.empty()) {
            Log::Error("There's no backup activity with {} as character", vip->NameText());
        } else {
            // Joins after the clash stages and is not checked again. It may be an entry that an
            // earlier stage displaced.
            candidates.push_back(Random::Pick(backups));
        }
    }
    Displace(FilterType::RequiredCharacters);
}

} // namespace Kestrune::NarrativeEngine
