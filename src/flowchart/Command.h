#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Type.h"
#include "engine/scene/Routine.h"

namespace Flow {

class Block;
class Flowchart;

/// One step of a block. It is entered when the block reaches it, and hands control back with `Continue`, at once or
/// much later. Its fields can be a `Ref` to a block, a variable or a character, which content writes by name.
class Command : public Engine::Described {
public:
    /// The field that `CommandName: value` sets; empty when it has no such short form.
    virtual std::string_view ShortField() const { return {}; }
    /// One line on what it does, for the tools.
    virtual std::string GetSummary() const { return Description().Name(); }
    std::string Whereabouts() const override;

    Block& ParentBlock() const { return *block; }
    Flowchart& GetFlowchart() const;

    /// Goes on with the next command. Does nothing unless the block is waiting for this one.
    void Continue();
    /// A callback that continues this very entry: it is ignored once the block was stopped or started afresh.
    Engine::Callback<> Continuation();
    /// Stops the block if it is waiting for this command, whose wait will now never end.
    void GiveUp() const;

protected:
    /// By default it continues at once.
    virtual void OnEnter() { Continue(); }
    /// The block was stopped while it waited for this command.
    virtual void OnStopExecuting() {}

    /// Goes on with the command at that place in the block instead.
    void ContinueAt(int place);
    int Place() const { return index; }
    /// Runs a routine on the flowchart; it goes on whatever happens to the block.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) const;
    /// Runs the routine that is to continue the block; it ends if the block is stopped first.
    void StartWaiting(Engine::Routine routine);

private:
    friend class Block;

    void Abandon();

    Block* block = nullptr;
    int index = 0;
    int entries = 0;
    Engine::RoutineHandle waiting;
};

} // namespace Flow
