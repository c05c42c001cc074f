/*
 * Shows or hides the bubble in each late frame, by testing the text of answeredWhen against the
 * variables of the visitor's flowchart. Nothing is remembered but whether an error was logged, so
 * the bubble follows the variables both ways.
 */
#include "restaurant/customers/VisitorBubble.h"

#include "dialogue/OrvikFlowchart.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "narrative/NInteractionControllerBase.h"

#include <algorithm>

namespace Zandoro {

using namespace Engine;

void VisitorBubble::Describe(Type<VisitorBubble>& type) {
    type.Field("bubble", &VisitorBubble::bubble).Field("answeredWhen", &VisitorBubble::answeredWhen);
}

void VisitorBubble::OnLateFrame() {
    if (bubble) {
        bubble->SetActive(!Answered());
    }
}

bool VisitorBubble::Answered() {
    const auto controller = Owner().Get<Kestrune::NarrativeEngine::NInteractionControllerBase>();
    const Ref<Kestrune::Storyflow::OrvikFlowchart> flowchart = controller ? controller->Flowchart() : nullptr;
    if (!flowchart) {
        return false;
    }
    // "answeredOn == today" gives two names, trimmed of their spaces; "answered" gives one.
    const std::vector<std::string> sides = Text::Split(answeredWhen, "==");
    std::vector<Ref<Flow::Variable>> variables;
    for (const std::string& side : sides) {
        variables.push_back(flowchart->FindVariable(Text::Trim(side)));
    }
    if (sides.size() > 2 ||
        std::ranges::any_of(variables, [](const Ref<Flow::Variable>& variable) { return !variable; })) {
        // Shown rather than hidden, so that a visitor with a wrong name still asks for a tap.
        if (!std::exchange(reported, true)) {
            // Logged once for each component, since the test runs again in every late frame.
            Log::Error("{}: \"{}\" names no variable of the visitor's flowchart", Owner().Name(), answeredWhen);
        }
        return false;
    }
    if (variables.size() == 2) {
        // Compared as text, so the two variables need not share a type.
        return variables[0]->ValueText() == variables[1]->ValueText();
    }
    // A single name is left, and it is read as a boolean.
    return flowchart->GetBooleanVariable(Text::Trim(sides[0]));
}

} // namespace Zandoro
