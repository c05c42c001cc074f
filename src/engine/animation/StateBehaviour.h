#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine {

/// Code that content attaches to an animator state. Every animator has instances of its own.
class StateBehaviour : public Described {
public:
    /// The animator has gone on to another state. Not called when it is reset.
    virtual void OnStateLeft() = 0;
};

} // namespace Engine
