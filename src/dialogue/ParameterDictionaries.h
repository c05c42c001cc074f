#pragma once

#include "flowchart/Character.h"
#include "flowchart/Data.h"

namespace Kestrune::Storyflow {

/// A command's parameters by name.
using StringVariablesDictionary = std::map<std::string, Flow::StringData>;
using IntVariablesDictionary = std::map<std::string, Flow::IntegerData>;
using FloatVariablesDictionary = std::map<std::string, Flow::FloatData>;
using StringCharacterDictionary = std::map<std::string, Engine::Ref<Flow::Character>>;

} // namespace Kestrune::Storyflow
