#pragma once

#include "engine/render/Sorted.h"

namespace Engine {

/// Makes all that is drawn on and below its object sort as one thing, so that two characters never interleave their
/// arms and heads.
class SortingGroup final : public Sorted {};

} // namespace Engine
