#pragma once

#include "engine/core/Node.h"

namespace Engine {

/// Parses one YAML document; `file` is the name that its nodes and any ContentError carry.
Node ParseYaml(const std::string& text, const std::string& file);

} // namespace Engine
