#pragma once

#include "dialogue/commands/DialogueCommand.h"
#include "flowchart/Data.h"
#include "flowchart/dialogs/Line.h"

namespace Kestrune::Storyflow {

/// Several lines in a row, each written "Name: line". A row that names no character goes on with the same speaker.
class OrvikConversation final : public DialogueCommand {
public:
    static void Describe(Engine::Type<OrvikConversation>& type);

    std::string_view ShortField() const override { return "conversationsTexts"; }
    void Validate(Engine::Problems& problems) const override;

private:
    void OnEnter() override;
    void SayNext();

    std::string conversationsTexts;
    Flow::BooleanData clearPrevious{true, {}};
    Flow::BooleanData waitForInput{true, {}};
    Flow::BooleanData fadeWhenDone{true, {}};

    Engine::List<Flow::Line> remaining;
};

} // namespace Kestrune::Storyflow
