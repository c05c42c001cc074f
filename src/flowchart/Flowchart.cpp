/*
 * Gives content and code access by name to the blocks and variables of a script. Running is left
 * to the blocks themselves; the flowchart finds them, stops them together and reports what they
 * wait for. A name that is not found is logged and otherwise passed over, so callers go on with a
 * default value or no effect.
 */
#include "flowchart/Flowchart.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace Flow {
namespace {

// One event for all flowcharts; the argument tells which was stopped.
Engine::RunLocal<Engine::Event<const Flowchart&>> cutShort;

} // namespace

void Flowchart::Describe(Engine::Type<Flowchart>& type) {
    type.Field("script", &Flowchart::script)
        .Field("parentFlowchart", &Flowchart::parentFlowchart)
        .State("executing", &Flowchart::HasExecutingBlocks)
        .State("awaiting", &Flowchart::Awaiting)
        .Method("ExecuteBlock", &Flowchart::ExecuteBlock)
        .Method("StopAllBlocks", &Flowchart::StopAllBlocks);
}

Engine::Event<const Flowchart&>& Flowchart::CutShort() {
    return *cutShort;
}

void Flowchart::ExecuteBlock(const std::string& name) {
    if (Block* block = script.FindBlock(name)) {
        block->Execute();
    } else {
        Engine::Log::Error("{}: there is no block {}", Whereabouts(), name);
    }
}

bool Flowchart::HasExecutingBlocks() const {
    return std::ranges::any_of(script.blocks, &Block::IsExecuting);
}

// Gives one summary for each block that waits, in the order of the script, and an empty list when
// none does.
std::vector<std::string> Flowchart::Awaiting() const {
    std::vector<std::string> summaries;
    for (const auto& block : script.blocks) {
        if (const Command* command = block->Awaited()) {
            summaries.push_back(command->GetSummary());
        }
    }
    return summaries;
}

void Flowchart::StopAllBlocks() {
    for (const auto& block : script.blocks) {
        block->Stop();
    }
    // Raised after the blocks were stopped, and also when none was executing.
    cutShort->Raise(*this);
}

template <class T>
TypedVariable<T>* Flowchart::Typed(std::string_view key) const {
    // The cast gives null both for a missing variable and for one of another type, so either ends
    // in the same warning.
    auto* variable = dynamic_cast<TypedVariable<T>*>(script.FindVariable(key));
    if (!variable) {
        Engine::Log::Warning("{}: there is no variable {} of that kind", Whereabouts(), key);
    }
    return variable;
}

bool Flowchart::GetBooleanVariable(std::string_view key) const {
    const auto* variable = Typed<bool>(key);
    // False without such a variable, which the caller cannot tell from one that holds false.
    return variable && variable->Value();
}

int Flowchart::GetIntegerVariable(std::string_view key) const {
    const auto* variable = Typed<int>(key);
    return variable ? variable->Value() : 0;
}

void Flowchart::SetBooleanVariable(const std::string& key, bool value) {
    // Sets only what the script declares; an unknown key creates no variable.
    if (auto* variable = Typed<bool>(key)) {
        variable->SetValue(value);
    }
}

void Flowchart::SetIntegerVariable(const std::string& key, int value) {
    if (auto* variable = Typed<int>(key)) {
        variable->SetValue(value);
    }
}

// Hands the same list of problems to every variable and to every command of every block, including
// blocks that never run.
void Flowchart::Validate(Engine::Problems& problems) const {
    for (const auto& variable : script.variables) {
        variable->Validate(problems);
    }
    for (const auto& block : script.blocks) {
        for (const auto& command : block->Commands()) {
            command->Validate(problems);
        }
    }
}

} // namespace Flow
