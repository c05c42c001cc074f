/*
 * Registers the developer tools in two places: cheat definitions go to the cheat system, component
 * classes to the engine. The two kinds of registration are separate, so a new cheat class and a
 * new panel each need their own entry.
 */
#include "devtools/Register.h"

#include "devtools/CheatsManager.h"
#include "devtools/ZDCheats.h"
#include "devtools/cheats/CheatSystemUtility.h"
#include "devtools/cheats/ZovoduzevodivoCheats.h"
#include "devtools/panels/LocalizationTest.h"
#include "devtools/panels/ManagersTest.h"
#include "devtools/panels/PointerInput.h"
#include "devtools/panels/SheetToScript.h"
#include "devtools/panels/TestCheatComponent.h"
#include "devtools/panels/TestCheatsDefinition.h"
#include "devtools/panels/TestSaveManager.h"
#include "devtools/panels/TimeTest.h"
#include "devtools/panels/TouchPoint.h"
#include "devtools/panels/arrayTest.h"
#include "devtools/panels/test.h"
#include "devtools/popup/CheatsController.h"
#include "devtools/popup/DateTimePicker.h"
#include "devtools/popup/GodModeMethodsCheatsUISection.h"
#include "devtools/popup/GodModeVarsCheatsUISection.h"
#include "devtools/popup/MethodUIElement.h"
#include "devtools/popup/ParameterUIElement.h"
#include "devtools/popup/SnapshotCheatsUISection.h"
#include "devtools/popup/SnapshotUIElement.h"
#include "devtools/popup/TimeDebug.h"
#include "devtools/popup/VariableUIElement.h"
#include "devtools/popup/WarningLogic.h"
#include "engine/scene/Object.h"

namespace Zandoro {

void RegisterDeveloperTypes() {
    using namespace ZovodUzevodivo::Cheats;
    // CheatSystemUtility is also where CheatMethodInfo and CheatMethodInvokeInfo look up a cheat
    // class by its GUID.
    CheatSystemUtility::Register(ZovoduzevodivoCheats::Definition());
    CheatSystemUtility::Register(TestCheatsDefinition::Definition());
    Engine::Register<CheatsManager>();
    // These are the classes of the cheats popup, from its controller down to the single rows.
    Engine::Register<CheatsController, TimeDebug, DateTimePicker, GodModeVarsCheatsUISection, VariableUIElement,
                     GodModeMethodsCheatsUISection, MethodUIElement, ParameterUIElement, SnapshotCheatsUISection,
                     SnapshotUIElement, WarningLogic>();
    // These are the test panels, with ZDCheats, the game's own panel, at their head. A class that
    // content is to name has to appear in one of these lists.
    Engine::Register<ZDCheats, TestCheatComponent, TimeTest, LocalizationTest, TestSaveManager, PointerInput,
                     TouchPoint, SheetToScript, arrayTest, test, ManagersTest>();
}

} // namespace Zandoro
