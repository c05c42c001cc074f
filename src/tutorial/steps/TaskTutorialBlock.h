#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// A step around the task list, which acts through what the scene wires to it.
class TaskTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<TaskTutorialBlock>& type);

    void StartBlock() const;
    void FinishBlock() const { StartBlock(); }
};

} // namespace Zandoro
