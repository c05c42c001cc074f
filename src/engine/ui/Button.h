#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Answers a tap on any graphic or collider on or below its object.
class Button : public Control, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<> onClick;
};

} // namespace Engine
