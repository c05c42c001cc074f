#pragma once

#include "engine/core/DateTime.h"
#include "flowchart/Command.h"

namespace Flow {

/// A named list of commands, run one after another. Any number of a flowchart's blocks can be executing at once.
class Block final : public Engine::Tracked {
public:
    /// By the device's clock, when any block last started.
    static Engine::DateTime LastBlockExcecution();

    Block(Flowchart& flowchart, std::string name) : flowchart(flowchart), name(std::move(name)) {}

    const std::string& BlockName() const { return name; }
    Flowchart& GetFlowchart() const { return flowchart; }
    std::string Whereabouts() const override;

    const Engine::List<std::unique_ptr<Command>>& Commands() const { return commands; }
    void Add(std::unique_ptr<Command> command);

    /// Runs up to the first command that waits. One that is executing is stopped and starts afresh.
    void Execute();
    void Stop();
    bool IsExecuting() const { return executing; }
    /// The command that it is waiting for, or null.
    const Command* Awaited() const { return awaited; }
    /// How often it was started.
    int ExecutionCount() const { return executionCount; }

private:
    friend class Command;

    void Resume(const Command& from, int place);
    void Run();
    void Enter(Command& command);

    Flowchart& flowchart;
    std::string name;
    Engine::List<std::unique_ptr<Command>> commands;

    bool executing = false;
    int executionCount = 0;
    int next = 0;
    Command* awaited = nullptr;
    /// Run is on the stack, and will pick up whatever a command does to this block.
    bool running = false;
};

} // namespace Flow
