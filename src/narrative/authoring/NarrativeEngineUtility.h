#pragma once

#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

namespace Kestrune::NarrativeEngine::NarrativeEngineUtility {

/// The registered classes that derive from it and are not abstract.
Engine::List<const Engine::TypeInfo*> FindSubTypesOf(const Engine::TypeInfo& parent);
Engine::List<const Engine::TypeInfo*> FindSubTypesOfIncludingParent(const Engine::TypeInfo& parent);

/// The name, numbered as in "Cat (2)" if `names` has it already. Meeting the plain name starts the count afresh.
std::string ValidateAssetName(const std::string& name, const Engine::List<std::string>& names);

} // namespace Kestrune::NarrativeEngine::NarrativeEngineUtility
