#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

class QuestContainer;

/// The checklist on the HUD. Its tab names the next task; unfolded, it shows all five, the button that claims their
/// reward, and after that the countdown to the next list, which the tab shows too.
class QuestsPopup final : public Engine::Component {
public:
    static void Describe(Engine::Type<QuestsPopup>& type);

    /// The part that unfolds.
    const Engine::Ref<Engine::Object>& Popup() const { return popup; }
    bool Opened() const { return opened; }
    void SetOpened(bool value) { opened = value; }
    /// The place in the cycle of rewards: coins, an outfit, coins, furniture.
    static int IndexReward();
    static void SetIndexReward(int value);

    /// Shows the current list, once the tutorial is finished.
    void Init();
    void StartPopup();
    void StopCountdown() const;
    /// Builds the rows again.
    void Setup();
    void OnClickClaim();
    /// Says under the tasks how that one is done.
    void ShowHint(const QuestContainer& row) const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    void UpdateProgress();
    /// Tasks that were done while the tab was away, or in one go, are counted up one by one, each named as it is
    /// ticked off, so that the count never leaps from 3/5 to 5/5 unexplained.
    void AnnounceNewlyDone(const std::vector<bool>& done);
    Engine::Routine CountUp(std::vector<int> newlyDone, std::string finalTitle);
    /// What tells one list from the next: its kinds and where each started.
    std::string ListSignature() const;
    void GiveReward(int coins) const;
    /// Right after a claim the title says that the reward is on its way; otherwise, and a moment later, it counts down
    /// to the next list, so that the chip on the HUD never reads as stuck.
    void ShowDelivered(bool justClaimed);
    void ShowWait(Engine::TimeSpan left) const;
    void ShowTimer(bool shown) const;
    Engine::Routine CountDown(int thanksSeconds);
    void RestartPopup();

    Engine::Ref<QuestContainer> questReference;
    Engine::Ref<Engine::Object> questsParent;
    Engine::Ref<Engine::Label> displayCounter;
    Engine::Ref<Engine::Label> title;
    /// Beside the title, how far the task that it names has gone: the counter on the face counts whole tasks, and a
    /// player reads a count beside a task's name as that task's own.
    Engine::Ref<Engine::Label> titleProgress;
    Engine::Ref<Engine::Object> popup;
    Engine::Ref<Engine::Button> claim;
    Engine::Ref<Engine::Label> moreTasksTimer;
    Engine::Ref<Engine::Label> hintText;

    Engine::Ref<Engine::Animator> animator;
    Engine::List<Engine::Ref<QuestContainer>> questContainers;
    Engine::RoutineHandle countdown;
    Engine::RoutineHandle countingUp;
    /// The list that the tab last showed, and which of its tasks it showed as done.
    std::string shownList;
    std::vector<bool> shownDone;
    bool opened = false;
};

} // namespace Zandoro
