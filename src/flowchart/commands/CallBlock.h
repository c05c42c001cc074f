#pragma once

#include "flowchart/Command.h"

namespace Flow {

/// `CallBlock: Farewell` executes another block, of this flowchart unless it names another.
class CallBlock final : public Command {
public:
    /// What the calling block does: end, go on beside the called one, or go on after it.
    enum class CallMode { Stop, Continue, WaitUntilFinished };

    static void Describe(Engine::Type<CallBlock>& type);
    std::string_view ShortField() const override { return "block"; }
    void Validate(Engine::Problems& problems) const override;

private:
    void OnEnter() override;
    Engine::Routine ContinueAfter(Engine::Ref<Block> called);
    Flowchart& Target() const;

    Engine::Ref<Flowchart> flowchart;
    std::string block;
    CallMode mode = CallMode::Stop;
};

} // namespace Flow
