#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves its content within the content's parent, which should clip it: by dragging, with a glide afterwards and a
/// stretch at the ends, and by the wheel. Distances run rightwards and downwards from the start, the top left.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    const Ref<Object>& Content() const { return content; }
    /// From (0, 0) at the start to (1, 1) at the end.
    Vec2 NormalizedPosition() const;
    /// Lays out first, so that rows added just before count.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart() { SetNormalizedPosition({}); }
    /// Brings a part of the content as near to the middle as the ends allow.
    void ScrollTo(const Object& item);
    /// How much of the content is in view, from 0 to 1.
    Vec2 VisibleShare() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;

    Vec2 Scrolled() const;
    void SetScrolled(Vec2 distance);
    /// How far it can scroll.
    Vec2 Range() const;
    Vec2 WithinRange(Vec2 distance) const { return glm::clamp(distance, Vec2{}, Range()); }
    void Glide(float seconds);
    void Stop();

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;

    bool dragging = false;
    /// Where a drag took hold: the pointer in the viewport, and how far it was scrolled.
    Vec2 grip;
    Vec2 scrolledAtGrip;
    Vec2 scrolledLastFrame;
    Vec2 velocity;
    /// What the wheel has asked for and not got yet.
    Vec2 wheelDebt;
};

} // namespace Engine
