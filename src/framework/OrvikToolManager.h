#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// A manager that the service root starts, in a fixed order, in the first frame.
class OrvikToolManager : public Engine::Component {
public:
    /// Comes twice in a scene that also has an `OrvikManager`.
    virtual void Init() = 0;
};

} // namespace Zandoro
