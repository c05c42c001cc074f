/*
 * Declares the single call that registers the narrative types, checks and load hooks.
 */
#pragma once

namespace Kestrune::NarrativeEngine {

void RegisterNarrativeTypes();

} // namespace Kestrune::NarrativeEngine
