#pragma once

#include "flowchart/Command.h"

namespace Zandoro {

/// A flowchart command that lets the dialogue go on at once, and does its own work `delay` seconds later.
class DelayedTutorialCommand : public Flow::Command {
public:
    static void Describe(Engine::Type<DelayedTutorialCommand>& type) {
        type.Field("delay", &DelayedTutorialCommand::delay);
    }

protected:
    virtual void Act() = 0;

private:
    void OnEnter() override { StartRoutine(ContinueThenAct()); }

    Engine::Routine ContinueThenAct() {
        Continue();
        if (delay != 0) {
            co_await Engine::Seconds(delay);
        }
        Act();
    }

    float delay = 0;
};

} // namespace Zandoro
