#pragma once

#include "engine/render/Sorting.h"
#include "engine/scene/Object.h"

#include <string_view>

namespace Engine {

/// What renderers and sorting groups share: a place in the drawing order. That goes by sorting layer, then by order,
/// then the lower on the screen in front, then by tree order. Inside a sorting group only order and tree order count.
class Sorted : public Component {
public:
    static void Describe(Type<Sorted>& type);

    Engine::SortingLayer SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(Engine::SortingLayer layer) { sortingLayer = layer; }
    /// An unknown name is logged and changes nothing.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Whether this sorts against the whole scene even inside a group, like a speech bubble on a customer.
    bool IgnoresGroups() const { return ignoreGroups; }
    /// False for what covers the view rather than stands on the floor, like a camera's canvas.
    virtual bool SortsByHeight() const { return true; }
    /// Whether this is drawn among the screen's canvases, after every camera, though it stands in the world: a sprite
    /// or group on the Interface layer or in front of it, like a speaker who stands between the HUD and the dialogue
    /// box. It is still drawn through each camera that sees it.
    virtual bool JoinsScreen() const { return sortingLayer >= Engine::SortingLayer::Interface; }

private:
    Engine::SortingLayer sortingLayer = Engine::SortingLayer::Default;
    int sortingOrder = 0;
    bool ignoreGroups = false;
};

} // namespace Engine
