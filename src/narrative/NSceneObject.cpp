/*
 * Ties a scene object to the load events of NSceneManager from its creation to its deactivation.
 * The start handler goes through OnSceneLoadStartBase, which drops the scene id before it calls
 * the virtual method that subclasses override.
 */
#include "narrative/NSceneObject.h"

#include "narrative/NSceneManager.h"
#include "narrative/data/NSceneData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NSceneObject::Describe(Type<NSceneObject>& type) {
    type.Field("sceneData", &NSceneObject::sceneData);
}

void NSceneObject::OnCreated() {
    NSceneManager::OnSceneLoadStart().Add(this, &NSceneObject::OnSceneLoadStartBase);
    NSceneManager::OnSceneLoadEnd().Add(this, &NSceneObject::OnSceneLoadEnd);
}

void NSceneObject::OnDeactivated() {
    NSceneManager::OnSceneLoadStart().Remove(this, &NSceneObject::OnSceneLoadStartBase);
    NSceneManager::OnSceneLoadEnd().Remove(this, &NSceneObject::OnSceneLoadEnd);
}

} // namespace Kestrune::NarrativeEngine
