#pragma once

#include "engine/core/Problems.h"

#include <functional>

/// What the content check does beyond loading. The game passes over most wrong names in silence, so each area adds the
/// rules that it leans on: in its classes' Validate, or here, along with its types.
namespace Engine::Checks {

/// Says what is wrong with a name, or nothing when it is sound.
using NameTest = std::string (*)(std::string_view name);
/// Sets the test for the fields that are described as referring to `kind`.
void AddNameKind(std::string_view kind, NameTest test);

/// Adds a rule about the content as a whole; it runs once everything is loaded.
void AddRule(void (*rule)(Problems& problems));

/// How far a check has come, from 0 to 1.
using Progress = std::function<void(float done)>;

/// Loads every file of the mounted content and applies all rules. No component gets a callback. This is what both
/// zandoro-check and the game (through ContentVerdict) refuse. `progress` hears how far it has come, now and then.
Problems Run(const Progress& progress = {});

} // namespace Engine::Checks
