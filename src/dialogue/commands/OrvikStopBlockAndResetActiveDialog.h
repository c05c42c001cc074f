#pragma once

#include "dialogue/commands/DialogueCommand.h"

namespace Kestrune::Storyflow {

/// Interrupts another block, and clears the say dialog in which a character speaks.
class OrvikStopBlockAndResetActiveDialog final : public DialogueCommand {
public:
    static void Describe(Engine::Type<OrvikStopBlockAndResetActiveDialog>& type);

    std::string_view ShortField() const override { return "blockName"; }
    void Validate(Engine::Problems& problems) const override;

private:
    void OnEnter() override;
    Engine::Ref<Flow::Block> Target() const;

    /// Its own, when empty.
    Engine::Ref<Flow::Flowchart> flowchart;
    std::string blockName;
    Engine::Ref<Flow::Character> character;
};

} // namespace Kestrune::Storyflow
