/*
 * Calls the registration function of one module after another, from the engine's to the developer
 * tools', and then hands the game's own rule to the engine's checks. The calls run strictly in the
 * order written, and no result is looked at in between.
 */
#include "app/Register.h"

#include "app/CodeChecks.h"

#include "devtools/Register.h"
#include "dialogue/Register.h"
#include "dialogue/localization/Register.h"
#include "economy/Register.h"
#include "economy/screens/Register.h"
#include "engine/Register.h"
#include "engine/assets/Checks.h"
#include "framework/Register.h"
#include "framework/save/Register.h"
#include "narrative/Register.h"
#include "platform/Register.h"
#include "restaurant/RegisterHub.h"
#include "restaurant/customers/Register.h"
#include "restaurant/food/Register.h"
#include "restaurant/kitchen/Register.h"
#include "restaurant/staff/Register.h"
#include "restaurant/tables/Register.h"
#include "services/Register.h"
#include "shell/Register.h"
#include "tutorial/Register.h"
#include "tutorial/steps/Register.h"
#include "tyrm/Register.h"

namespace Zandoro {

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Kestrune::ZovodUzevodivo::RegisterSaveTypes();
    Kestrune::Storyflow::RegisterDialogueTypes();
    Platform::RegisterPlatformTypes();
    RegisterServiceTypes();
    RegisterTutorialTypes();
    RegisterTutorialStepTypes();
    Tyrm_Framework::RegisterTyrmTypes();
    Lexora::RegisterLocalizationTypes();
    RegisterFrameworkTypes();
    Kestrune::NarrativeEngine::RegisterNarrativeTypes();
    RegisterShellTypes();
    RegisterEconomyTypes();
    RegisterCustomerTypes();
    RegisterTableTypes();
    RegisterFoodTypes();
    RegisterKitchenTypes();
    RegisterStaffTypes();
    RegisterHubTypes();
    RegisterScreenTypes();
    RegisterDeveloperTypes();
    // The rule is only handed over at this point, not run. It comes last, when the type
    // registrations above have been made, so a module added to the list belongs before it.
    Engine::Checks::AddRule(CodeChecks::Rule);
}

} // namespace Zandoro
