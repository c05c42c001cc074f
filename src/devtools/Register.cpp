#include "devtools/Register.h"

#include "devtools/CheatsManager.h"
#include "devtools/cheats/CheatSystemUtility.h"
#include "devtools/cheats/ZovoduzevodivoCheats.h"
#include "engine/scene/Object.h"

namespace Zandoro {

void RegisterDeveloperTypes() {
    using namespace ZovodUzevodivo::Cheats;
    CheatSystemUtility::Register(ZovoduzevodivoCheats::Definition());
    Engine::Register<CheatsManager>();
}

} // namespace Zandoro
