/*
 * Holds what row, column and grid layouts share: which children take part, the room inside the
 * padding, the alignment and the placing of a child. A derived layout takes Items and Room, starts
 * from Indent and hands its results to Place. It can so reckon from the top left with y down, and
 * Place turns that into anchors.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"

namespace Engine {

void Codec<Padding>::Load(Padding& value, const Node& node, Reader& reader) {
    const auto sides = node.IsList() ? LoadValue<std::vector<float>>(node, reader)
                                     : std::vector<float>(4, LoadValue<float>(node, reader));
    // With any other number of sides the padding keeps the value it had.
    if (sides.size() == 4) {
        value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
    } else {
        reader.Report(node, "expected [left, top, right, bottom]");
    }
}

Node Codec<Padding>::Save(const Padding& value, SaveStyle style) {
    return SaveValue(std::vector{value.leftTop.x, value.leftTop.y, value.rightBottom.x, value.rightBottom.y}, style);
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Field("ignore", &LayoutItem::ignore).Field("grow", &LayoutItem::grow);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

std::vector<Object*> LayoutGroup::Items() const {
    std::vector<Object*> items;
    for (const auto& child : Owner().ChildSpan()) {
        if (const auto item = child->Get<LayoutItem>(); child->IsActive() && !(item && item->ignore)) {
            items.push_back(child.get());
        }
    }
    return items;
}

Vec2 LayoutGroup::Room() const {
    return glm::max(Owner().Size() - padding.Total(), 0.0F);
}

Vec2 LayoutGroup::Indent(Vec2 spare) const {
    // Relies on the order of Align, three to a row: Right is 5, so row 1 and column 2, which gives
    // all the spare width and half the spare height.
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return spare * Vec2(column, row) / 2.0F;
}

void LayoutGroup::Place(Object& item, Vec2 corner, Vec2 size) const {
    const Vec2 topLeft{0, 1};
    const Vec2 pivot = item.Anchors().pivot;
    // The offset leads to the pivot, which the child keeps: at corner 0 without padding, a child
    // of 100 by 40 with a central pivot gets (50, -20).
    const Vec2 offset = (padding.leftTop + corner) * Vec2(1, -1) + (pivot - topLeft) * size;
    item.SetAnchors({topLeft, topLeft, pivot, offset, size});
}

} // namespace Engine
