#pragma once

#include "flowchart/Character.h"
#include "flowchart/Data.h"
#include "framework/OrvikSerializableDictionary.h"

namespace Kestrune::Storyflow {

/// A command's parameters by name, in the order written.
using StringVariablesDictionary = Zandoro::OrvikSerializableDictionary<std::string, Flow::StringData>;
using IntVariablesDictionary = Zandoro::OrvikSerializableDictionary<std::string, Flow::IntegerData>;
using FloatVariablesDictionary = Zandoro::OrvikSerializableDictionary<std::string, Flow::FloatData>;
using StringCharacterDictionary = Zandoro::OrvikSerializableDictionary<std::string, Engine::Ref<Flow::Character>>;
using OrvikDictionaryStringSceneObject = StringCharacterDictionary;

} // namespace Kestrune::Storyflow
