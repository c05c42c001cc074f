#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasModifier.h"

namespace Engine {

class ScrollView;

/// Shows how far a scroll view has come by a thumb, a child that runs along the longer side of its object and can be
/// dragged. It hides while all of the content is in view.
class Scrollbar final : public Component, public CanvasModifier, public DragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    void OnDrag(const PointerEvent& event) override;
    void Modify(Inherited& inherited) const override;

private:
    void OnActivated() override { PlaceThumb(); }
    void OnLateFrame() override { PlaceThumb(); }

    void PlaceThumb() const;
    int Axis() const;
    /// The share of the bar that the thumb takes.
    float ThumbShare() const;

    Ref<ScrollView> view;
    Ref<Object> thumb;
};

} // namespace Engine
