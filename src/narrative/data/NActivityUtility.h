#pragma once

#include "narrative/data/NActivityType.h"

/// Which record class stands for which kind of activity. The table is empty until the first scene has loaded, and
/// asking for a kind that it lacks throws.
namespace Kestrune::NarrativeEngine::NActivityUtility {

void Initialize();
NRequiredActivityInfo GetRequiredActivityInfoByType(NActivityType kind);
Engine::List<const Engine::TypeInfo*> GetSystemTypesFromActivityTypes(const Engine::List<NActivityType>& kinds);

} // namespace Kestrune::NarrativeEngine::NActivityUtility

/// The same for kinds of scene.
namespace Kestrune::NarrativeEngine::NSceneUtility {

void Initialize();
NRequiredSceneInfo GetRequiredSceneInfoByType(NSceneType kind);
Engine::List<const Engine::TypeInfo*> GetSystemTypesFromSceneTypes(const Engine::List<NSceneType>& kinds);

} // namespace Kestrune::NarrativeEngine::NSceneUtility
