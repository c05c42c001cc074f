/*
 * Holds its block up with a coroutine: entering the command starts the routine, which suspends for
 * the duration and then continues. Nothing continues the command before that.
 */
#pragma once

#include "flowchart/Command.h"
#include "flowchart/Data.h"

namespace Flow {

/// `Wait: 0.5`, in seconds of game time.
class Wait final : public Command {
public:
    static void Describe(Engine::Type<Wait>& type) { type.Field("duration", &Wait::duration); }
    std::string_view ShortField() const override { return "duration"; }

private:
    void OnEnter() override { StartWaiting(ContinueLater()); }
    Engine::Routine ContinueLater() {
        co_await Engine::Seconds(duration.Value());
        Continue();
    }

    FloatData duration{1, {}};
};

} // namespace Flow
