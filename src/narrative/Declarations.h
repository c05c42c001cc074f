#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

// The narrative engine's chief classes, for headers that only point at them.

namespace Kestrune::NarrativeEngine {

class NActivityController;
class NActivityData;
class NActivityDatabase;
class NActorActivityController;
class NCharacterActivityData;
class NGameManager;
class NInteractionController;
class NInteractionControllerBase;
class NSceneController;
class NSceneData;
class NSceneManager;
class NSceneObject;
class NSceneRootObject;
class NStageController;

using ActivityIds = Engine::List<int>;
using ActivityList = Engine::List<Engine::Ref<NActivityData>>;

} // namespace Kestrune::NarrativeEngine

namespace Kestrune::Storyflow {
class OrvikCharacter;
class OrvikFlowchart;
} // namespace Kestrune::Storyflow

// The whole restaurant is built on them, so the game needs no namespace for them.
namespace Zandoro {
using Kestrune::NarrativeEngine::ActivityIds;
using Kestrune::NarrativeEngine::NActivityController;
using Kestrune::NarrativeEngine::NActivityData;
using Kestrune::NarrativeEngine::NActivityDatabase;
using Kestrune::NarrativeEngine::NActorActivityController;
using Kestrune::NarrativeEngine::NCharacterActivityData;
using Kestrune::NarrativeEngine::NGameManager;
using Kestrune::NarrativeEngine::NInteractionController;
using Kestrune::NarrativeEngine::NInteractionControllerBase;
using Kestrune::NarrativeEngine::NSceneController;
using Kestrune::NarrativeEngine::NSceneData;
using Kestrune::NarrativeEngine::NSceneManager;
using Kestrune::NarrativeEngine::NSceneObject;
using Kestrune::NarrativeEngine::NSceneRootObject;
using Kestrune::NarrativeEngine::NStageController;
} // namespace Zandoro
