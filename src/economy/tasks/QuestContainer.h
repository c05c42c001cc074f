#pragma once

#include "economy/tasks/TrackedQuestsData.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

/// One row of the checklist: what to do, how far it has come, and a tick when it is done. A tap on it has the checklist
/// say how the task is done.
class QuestContainer final : public Engine::Component {
public:
    static void Describe(Engine::Type<QuestContainer>& type);

    void Setup(const Zandoro::ActiveQuest& quest);

    const Zandoro::ActiveQuest& ActiveQuest() const { return activeQuest; }
    int Reward() const { return reward; }
    /// In the player's language.
    const std::string& Description() const { return description; }
    /// How the task is done, in the player's language; empty when the task says it all.
    const std::string& Hint() const { return hint; }
    /// How far the task has gone, as its row shows it ("2/5").
    std::string Progress() const;
    void OnClickRow() const;
    /// Whether claimed or not.
    bool IsQuestCompleted() const;
    void MarkRedeemed() { activeQuest.isRedeemed = true; }

private:
    Engine::Ref<Engine::Label> questDescription;
    Engine::Ref<Engine::Label> questCounter;
    Engine::Ref<Engine::Object> completeCheck;
    Engine::Ref<Engine::Image> taskFill;

    Zandoro::ActiveQuest activeQuest;
    int reward = 0;
    std::string description;
    std::string hint;
};

} // namespace Zandoro
