#include "dialogue/Register.h"

#include "dialogue/DateTimeVariable.h"
#include "dialogue/OrvikCharacter.h"
#include "dialogue/OrvikFlowchart.h"
#include "flowchart/Register.h"

namespace Kestrune::Storyflow {

void RegisterDialogueTypes() {
    Flow::RegisterFlowchartTypes();
    Engine::Register<OrvikFlowchart, OrvikCharacter, DateTimeVariable>();
}

} // namespace Kestrune::Storyflow
