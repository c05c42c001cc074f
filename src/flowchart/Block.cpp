/*
 * Runs a list of commands in one loop that goes on until a command waits, the list ends or the
 * block is stopped. Each command is marked as awaited before it is entered, and its Continue
 * clears that mark and sets the next place. If the loop is still on the stack it simply goes on;
 * otherwise Resume starts it again.
 */
#include "flowchart/Block.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "flowchart/Flowchart.h"

namespace Flow {
namespace {

/// So many commands without one that waits can only be blocks that call each other for ever.
constexpr int mostCommandsAtOnce = 100'000;

// One time shared by all blocks.
Engine::RunLocal<Engine::DateTime> lastBlockExcecution;

} // namespace

Engine::DateTime Block::LastBlockExcecution() {
    return *lastBlockExcecution;
}

std::string Block::Whereabouts() const {
    return fmt::format("{}:{}", flowchart.Owner().Path(), name);
}

void Block::Add(std::unique_ptr<Command> command) {
    command->block = this;
    // Taken before the command is appended, so it is its place in the list, on which Continue
    // counts.
    command->index = commands.Count();
    commands.push_back(std::move(command));
}

void Block::Execute() {
    if (!flowchart.IsActiveAndEnabled()) {
        Engine::Log::Warning("{}: a block of an inactive flowchart cannot run", Whereabouts());
        return;
    }
    // The command still awaited has to be abandoned before the block starts from the top.
    Stop();
    *lastBlockExcecution = Engine::Clock::Current().Now();
    executing = true;
    ++executionCount;
    next = 0;
    Run();
}

void Block::Stop() {
    executing = false;
    // Cleared before Abandon, so a command that continues while it is being stopped cannot wake
    // the block.
    if (Command* command = std::exchange(awaited, nullptr)) {
        command->Abandon();
    }
}

void Block::Resume(const Command& from, int place) {
    // A late or second Continue finds another command awaited, or none, and is ignored.
    if (awaited == &from) {
        awaited = nullptr;
        next = place;
        Run();
    }
}

void Block::Run() {
    // A command that continues within OnEnter gets here again; returning leaves the work to the
    // outer loop, so the stack does not grow with the number of commands.
    if (std::exchange(running, true)) {
        return;
    }
    for (int count = 0; executing && !awaited; ++count) {
        if (count == mostCommandsAtOnce) {
            Engine::Log::Error("{}: stopped, since it loops without ever waiting", Whereabouts());
            executing = false;
        } else if (commands.HasIndex(next)) {
            Enter(*commands[next]);
        } else {
            executing = false;
        }
    }
    running = false;
}

void Block::Enter(Command& command) {
    // Must come before OnEnter, or a command that continues at once would be ignored.
    awaited = &command;
    ++command.entries;
    // Stays false after a fault. If the command had continued before it, the block no longer
    // awaits it and goes on.
    bool returned = false;
    Engine::Guard(command.Lifeline().get(), [&] {
        command.OnEnter();
        returned = true;
    });
    // After a fault nobody would ever continue the block, and the game would wait for its end.
    if (!returned && awaited == &command) {
        Stop();
    }
}

} // namespace Flow
