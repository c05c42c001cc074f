#pragma once

#include "engine/core/Type.h"
#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// Steps that act only through what the scene wires to them.
class SecondDecorationTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<SecondDecorationTutorialBlock>& type) { type.Base<TutorialBlockBase>(); }
};

class RewardTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<RewardTutorialBlock>& type) { type.Base<TutorialBlockBase>(); }
};

/// The end of the tutorial, as the scene sees it.
class FinishTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<FinishTutorialBlock>& type);

    void StartBlock() const;
    void FinishBlock() const { StartBlock(); }
};

class TaskTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<TaskTutorialBlock>& type);

    void StartBlock() const;
    void FinishBlock() const { StartBlock(); }
};

/// Marks a hand that an activity carries; it has no behaviour.
class ActivityTutorialHand final : public Engine::Component {
public:
    static void Describe(Engine::Type<ActivityTutorialHand>& /*type*/) {}
};

/// Starts the taster's talk a moment after the scene begins.
class TasterTutorial final : public Engine::Component {
public:
    static void Describe(Engine::Type<TasterTutorial>& type);

private:
    void OnStarted() override { StartRoutine(TalkAfterDelay()); }
    Engine::Routine TalkAfterDelay();

    float delay = 0;
};

} // namespace Zandoro
