#pragma once

#include "economy/tasks/Quest.h"
#include "engine/assets/Asset.h"
#include "engine/core/Type.h"

namespace ZovodUzevodivo::Quests {

class QuestType : public Tyrm_Framework::Enumeration<QuestType> {
public:
    using Enumeration::Enumeration;

    static const QuestType Repeatable, Milestone, Tutorial;

    static Engine::List<QuestType> Members() { return {Repeatable, Milestone, Tutorial}; }
};

inline constexpr QuestType QuestType::Repeatable{0, "Repeatable"};
inline constexpr QuestType QuestType::Milestone{1, "Milestone"};
inline constexpr QuestType QuestType::Tutorial{2, "Tutorial"};

enum class QuestReward { SoftCurrency, HardCurrency, Other };

/// What one kind of task asks for, and what it pays.
class QuestData final : public Engine::Asset {
public:
    static void Describe(Engine::Type<QuestData>& type);

    void Validate(Engine::Problems& problems) const override;

    Quest questId;
    QuestType type;
    std::string title;
    /// A text key.
    std::string description;
    /// A text key: how the task is done, for a player who does not know yet. Empty when the task says it all.
    std::string hint;
    int goal = 0;
    QuestReward reward = QuestReward::SoftCurrency;
    int rewardAmount = 0;
    int experienceGained = 0;
};

} // namespace ZovodUzevodivo::Quests
