#pragma once

#include <compare>
#include <vector>

namespace Engine {

/// From back to front.
enum class SortingLayer { Background, Default, Characters, Foreground, Interface, UI, Overlay };

/// Where something stands among its like; the greater is in front.
struct SortRank {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Minus the height in the world: what is lower on the screen is nearer.
    float nearness = 0;

    friend auto operator<=>(const SortRank&, const SortRank&) = default;
};

class Object;
class Renderer;
class Sorted;

/// A place in the whole drawing order, for putting the hits of a tap in order; the greater is in front.
class SortKey {
public:
    static SortKey Of(const Renderer& renderer);
    /// For a collider: the key of the object's renderer, else of its sorting group, else of the first renderer below
    /// it, else that of a renderer with default settings in its place.
    static SortKey Of(const Object& object);

    friend auto operator<=>(const SortKey&, const SortKey&) = default;

private:
    static SortKey OfPlace(const Object& object, const Sorted* sorted);

    struct Step {
        SortRank rank;
        std::vector<int> treePath;

        friend auto operator<=>(const Step&, const Step&) = default;
    };

    bool overlay = false;
    /// The outermost sorting group first, the thing itself last.
    std::vector<Step> steps;
};

/// The renderers of all running scenes that have something to draw, from back to front: first what the cameras draw
/// of the world, then what is drawn over all of them, the overlays with whatever of the world joins the screen.
struct DrawingOrder {
    std::vector<Renderer*> world;
    std::vector<Renderer*> screen;
};

DrawingOrder RenderersInOrder();

} // namespace Engine
