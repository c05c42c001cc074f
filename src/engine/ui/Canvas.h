#pragma once

#include "engine/core/Roster.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasModifier.h"

namespace Engine {

class Graphic;

/// Draws the graphics on and below its object, in tree order. A screen or camera canvas sizes its object to the view,
/// in design pixels: at least 1280 by 720, and more along one axis on a screen of another shape. A canvas inside
/// another takes the outer one's mode, and is drawn in its place in the tree unless it overrides the sorting.
class Canvas final : public Renderer {
public:
    enum class Mode {
        /// In front of all cameras. Its objects' positions are screen pixels.
        Screen,
        /// Covers a camera's view and sorts among its sprites. Its objects' positions are in the world.
        Camera,
        /// Stays where it is put in the world, at a scale of 0.01 for design pixels.
        World,
    };

    static void Describe(Type<Canvas>& type);
    /// Those that are active and enabled.
    static Roster<Canvas>& All();
    /// The innermost canvas on or above the object; null for an object of the world.
    static Canvas* Around(const Object& object);

    /// From the space that the object's `Position()` is in, on any canvas or in the world, to screen pixels.
    static Affine SpaceToScreen(const Object& object);

    Canvas() { SetSortingLayer(Engine::SortingLayer::Interface); }

    /// The one it was given, or else the main camera.
    Ref<Camera> ViewCamera() const;
    void SetCamera(const Ref<Camera>& value);

    /// The position at which an object of this canvas appears on a screen point, over a point of the world as the main
    /// camera shows it, or over any other object.
    Vec2 FromScreen(Vec2 point) const;
    Vec2 FromWorld(Vec2 point) const;
    Vec2 PositionOver(const Object& object) const;
    /// The point of the world that the main camera shows behind a position on this canvas.
    Vec2 ToWorld(Vec2 position) const;

    /// Makes its object cover the view. That happens by itself on activation and in every frame's layout.
    void Fit() const;

    using GraphicVisit = std::function<void(Graphic&, const Inherited&)>;
    /// Visits the enabled graphics that this canvas draws, from back to front. The visit must leave the tree alone.
    void VisitGraphics(const GraphicVisit& visit) const;

    void Draw(const Painter& painter) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& viewer) const override;
    bool IsDrawn() const override;
    bool SortsByHeight() const override { return Outermost().mode == Mode::World; }
    /// A canvas of a camera or of the world belongs to its view; one of the screen is an overlay anyway.
    bool JoinsScreen() const override { return false; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Canvas* Outer() const;
    const Canvas& Outermost() const;
    void Visit(const Object& object, Inherited inherited, const GraphicVisit& visit) const;

    Mode mode = Mode::Screen;
    Ref<Camera> camera;
    bool overrideSorting = false;
};

} // namespace Engine
