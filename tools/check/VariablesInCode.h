#pragma once

#include "engine/core/Problems.h"

#include <filesystem>

namespace Check {

/// Looks up the save variables that the source files under `folder` name by literal texts, because the store passes
/// over a wrong name in silence: lower-case GUIDs, the paths of declared collections, and whatever a call to the store
/// or a handle is given. Names that are put together at run time are left to the play scripts.
/// Text keys that are given to Localization as literals, and the names of sounds, are looked up in the same pass.
void FindWrongVariablesInCode(const std::filesystem::path& folder, Engine::Problems& problems);

} // namespace Check
