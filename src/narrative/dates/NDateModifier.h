#pragma once

#include "engine/assets/Asset.h"
#include "narrative/dates/NDateModifierGroup.h"

namespace Kestrune::NarrativeEngine {

enum class NDateModifierReferenceMode { Instance, Preset };

/// When in the calendar somebody comes: whenever one of its groups is in range, or always if it has none.
class NDateModifier {
public:
    static void Describe(Engine::Type<NDateModifier>& type);

    bool TimeInRange(Engine::DateTime time) const;

    /// The next moment that a group allows; `date` itself when the last group finds none.
    Engine::DateTime TimeRemaining(Engine::DateTime date) const;
    /// Each is the current time when there is no group.
    Engine::DateTime FindNearestEndDate() const;
    Engine::DateTime FindLatestEndDate() const;
    Engine::List<WeekDay> GetWeekdays() const;

private:
    Engine::List<Engine::DateTime> EndDates() const;

    Engine::List<NDateModifierGroup> groups;
};

/// A date modifier that activities can share, such as "weekends".
class NDateModifierPreset final : public Engine::Asset {
public:
    static constexpr std::string_view DataFolderName = "DateModifierPresets";
    static constexpr std::string_view DataFolderFullPathInResources = DataFolderName;
    static constexpr std::string_view DataFolderFullPath = "Assets/Resources/DateModifierPresets";

    static void Describe(Engine::Type<NDateModifierPreset>& type);

    bool TimeInRange(Engine::DateTime time) const { return dateModifier.TimeInRange(time); }
    Engine::DateTime TimeRemaining(Engine::DateTime date) const { return dateModifier.TimeRemaining(date); }

private:
    NDateModifier dateModifier;
};

} // namespace Kestrune::NarrativeEngine
