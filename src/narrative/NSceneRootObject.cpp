/*
 * Describes the one field of a scene root object, its scene, to the type system.
 */
#include "narrative/NSceneRootObject.h"

#include "narrative/data/NSceneData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NSceneRootObject::Describe(Type<NSceneRootObject>& type) {
    type.Field("sceneData", &NSceneRootObject::sceneData);
}

} // namespace Kestrune::NarrativeEngine
