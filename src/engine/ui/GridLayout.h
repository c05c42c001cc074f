#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Puts the children into cells of one size, row by row. A grid of fewer cells than columns is as wide as its cells, so
/// that a short row is centred like any other.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

private:
    void Arrange() override;
    Vec2 ContentSize(const std::vector<Object*>& items) const override;
    int ColumnsFor(int count) const;
    /// The columns that the cells fill.
    int UsedColumns(int count) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// Give one of them, or neither for as many columns as fit.
    int columns = 0;
    int rows = 0;
};

} // namespace Engine
