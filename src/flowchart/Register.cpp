/*
 * Registers the flowchart component and its variable, command, dialog and text types with the
 * engine in one call.
 */
#include "flowchart/Register.h"

#include "flowchart/Flowchart.h"
#include "flowchart/commands/CallBlock.h"
#include "flowchart/commands/Condition.h"
#include "flowchart/commands/InvokeMethod.h"
#include "flowchart/commands/SetVariable.h"
#include "flowchart/commands/Stop.h"
#include "flowchart/commands/Wait.h"
#include "flowchart/dialogs/DialogInput.h"
#include "flowchart/dialogs/Writer.h"
#include "flowchart/text/CustomTag.h"
#include "flowchart/text/TextAnimator.h"
#include "flowchart/text/TypewriterPlayer.h"

namespace Flow {

// Scripts name variables and commands by class, and ScriptReader asks Engine::Types for them, so a
// new command or variable kind needs its entry here too.
void RegisterFlowchartTypes() {
    Engine::Register<Flowchart, BooleanVariable, IntegerVariable, FloatVariable, StringVariable>();
    Engine::Register<If, ElseIf, Else, End, SetVariable, CallBlock, Stop, Wait, InvokeMethod>();
    Engine::Register<Writer, DialogInput, CustomTag, TextAnimator, TypewriterPlayer>();
}

} // namespace Flow
