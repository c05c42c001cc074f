/*
 * Passes a command's wishes on to its block, which decides by what it awaits whether they still
 * count.
 */
#include "flowchart/Command.h"

#include "flowchart/Flowchart.h"

#include <fmt/core.h>

namespace Flow {

std::string Command::Whereabouts() const {
    // A command has no block until Block::Add gives it one.
    return block ? fmt::format("{}, {}", block->Whereabouts(), Described::Whereabouts()) : Described::Whereabouts();
}

Flowchart& Command::GetFlowchart() const {
    return block->GetFlowchart();
}

void Command::Continue() {
    ContinueAt(index + 1);
}

void Command::ContinueAt(int place) {
    block->Resume(*this, place);
}

// Remembers the count of entries: a callback made in entry 3 does nothing once the command has
// been entered a fourth time, even if the block awaits it again.
Engine::Callback<> Command::Continuation() {
    return {this, [this, entry = entries] {
                if (entry == entries) {
                    Continue();
                }
            }};
}

void Command::GiveUp() const {
    if (block->Awaited() == this) {
        block->Stop();
    }
}

Engine::RoutineHandle Command::StartRoutine(Engine::Routine routine) const {
    return GetFlowchart().StartRoutine(std::move(routine));
}

void Command::StartWaiting(Engine::Routine routine) {
    waiting = StartRoutine(std::move(routine));
}

void Command::Abandon() {
    // The routine ends first, so it can no longer continue the block.
    waiting.Stop();
    Engine::Guard(Lifeline().get(), [this] { OnStopExecuting(); });
}

} // namespace Flow
