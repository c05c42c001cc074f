#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Lines the children up along one axis. They keep their sizes, unless they grow or the line stretches them.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

protected:
    /// 0 for x, 1 for y.
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    void Arrange() override;
    Vec2 ContentSize(const std::vector<Object*>& items) const override;

    int along;
    int across;
    float spacing = 0;
    /// Whether the children are made as high as the row, or as wide as the column.
    bool stretch = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

} // namespace Engine
