#include "app/Register.h"

#include "dialogue/Register.h"
#include "engine/Register.h"
#include "framework/save/Register.h"

namespace Zandoro {

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Kestrune::ZovodUzevodivo::RegisterSaveTypes();
    Kestrune::Storyflow::RegisterDialogueTypes();
}

} // namespace Zandoro
