#pragma once

#include "engine/core/Codec.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Written like a margin: one number, or `[left, top, right, bottom]`.
struct Padding {
    Vec2 leftTop;
    Vec2 rightBottom;

    Vec2 Total() const { return leftTop + rightBottom; }
};

template <>
struct Codec<Padding> {
    static void Load(Padding& value, const Node& node, Reader& reader);
    static Node Save(const Padding& value, SaveStyle style);
};

/// Says how the layout group of its parent treats an object.
struct LayoutItem final : Component {
    static void Describe(Type<LayoutItem>& type);

    /// Left where it is, like a badge on the corner of a row.
    bool ignore = false;
    /// Above 0, its length in a row or column is a share, by this weight, of what the others leave.
    float grow = 0;
};

/// A layout that places the active children of its object, from the top left.
class LayoutGroup : public Layout {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    static void Describe(Type<LayoutGroup>& type);

    /// The size that just holds the children and the padding.
    Vec2 PreferredSize() const { return ContentSize(Items()) + padding.Total(); }

protected:
    virtual Vec2 ContentSize(const std::vector<Object*>& items) const = 0;

    std::vector<Object*> Items() const;
    /// The size inside the padding.
    Vec2 Room() const;
    /// How far from the top left to start, to align something that leaves this much room.
    Vec2 Indent(Vec2 spare) const;
    /// `corner` is the child's top left one, rightwards and downwards from the inside of the padding.
    void Place(Object& item, Vec2 corner, Vec2 size) const;

private:
    Padding padding;
    Align align = Align::Center;
};

} // namespace Engine
