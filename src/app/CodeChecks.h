#pragma once

#include "app/CodeScan.h"
#include "engine/core/Problems.h"

namespace Zandoro::CodeChecks {

/// What the sources of this build spell out, found as it was built.
const std::vector<CodeUse>& OfTheBuild();

/// Looks up each use in the loaded content: a save variable that is not declared, or not of the kind that the code
/// reads or writes, a collection, a text key or a sound that is not there.
void Test(const std::vector<CodeUse>& uses, Engine::Problems& problems);

/// Whether the content check looks up the uses of the build: for the game's own content, which the code serves, and not
/// for a test's fixture. Unless set, it does where the content's settings are the shipped ones; never without settings.
void SetApplied(bool applied);

/// The content check's rule: the uses of the build, once the content has loaded without a mistake.
void Rule(Engine::Problems& problems);

} // namespace Zandoro::CodeChecks
