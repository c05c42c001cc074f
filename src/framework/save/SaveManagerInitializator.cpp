/*
 * Starts the store when its component is created, and destroys the owning object once the
 * component starts.
 */
#include "framework/save/SaveManagerInitializator.h"

#include "engine/scene/Object.h"
#include "framework/save/SaveManager.h"

namespace Kestrune::ZovodUzevodivo {

void SaveManagerInitializator::OnCreated() {
    SaveManager::Initialize();
}

void SaveManagerInitializator::OnStarted() {
    Engine::Destroy(&Owner());
}

} // namespace Kestrune::ZovodUzevodivo
