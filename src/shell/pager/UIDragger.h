#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// A swipe pager: the content follows the finger and, when let go, glides to the nearest page.
class UIDragger final : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<UIDragger>& type);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    // For arrow buttons. These take no notice of the least and greatest position.
    void FakeSwipeLeft();
    void FakeSwipeRight();
    void FakeSwipe(float delta);
    void ResetContent();

private:
    void OnCreated() override;
    void OnFrame() override;
    void MoveContentTo(float x) const;
    /// In the units of the content's place, so that a page follows the finger on a screen of any density.
    float FingerX(const Engine::PointerEvent& event) const;
    float NearestPage(float x, bool towardsRight) const;

    Engine::Ref<Engine::Object> dragTarget;
    bool looped = true;
    float minX = -1;
    float maxX = -1;
    /// The width of a page.
    float deltaLimit = 1000;
    /// How far the content moves for each unit that the finger does.
    float dragResistance = 1;

    float fingerStartX = 0;
    float fingerX = 0;
    float lastFingerStep = 0;
    float startX = 0;
    float releaseX = 0;
    float targetX = 0;
    bool isDraging = false;
    double startTime = 0;
};

} // namespace Zandoro
