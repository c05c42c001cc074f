/*
 * Lays children out in equal cells, filling one row before it starts the next. The column count
 * settles the rest: Arrange derives each cell's place from it, and ContentSize the size of the
 * block to align. Both take it from UsedColumns, so they agree.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Object.h"

namespace Engine {
namespace {

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

void GridLayout::Arrange() {
    const std::vector<Object*> items = Items();
    const int across = UsedColumns(static_cast<int>(items.size()));
    const Vec2 start = Indent(Room() - ContentSize(items));
    for (int index = 0; Object * item : items) {
        const auto [row, column] = std::div(index++, across);
        Place(*item, start + Vec2(column, row) * (cellSize + spacing), cellSize);
    }
}

Vec2 GridLayout::ContentSize(const std::vector<Object*>& items) const {
    const int count = static_cast<int>(items.size());
    const int across = UsedColumns(count);
    // Every cell brings a spacing and the last one's is taken off, which for no cells would leave
    // a negative size.
    return count == 0 ? Vec2{} : Vec2(across, DivideUp(count, across)) * (cellSize + spacing) - spacing;
}

int GridLayout::UsedColumns(int count) const {
    // Fewer cells than columns make a grid only as wide as they are, so that it can be aligned.
    return std::min(ColumnsFor(count), std::max(count, 1));
}

int GridLayout::ColumnsFor(int count) const {
    if (columns > 0) {
        return columns;
    }
    const float step = std::max(cellSize.x + spacing.x, 1.0F);
    // One spacing is added since the last column needs none: a room of 350 with cells of 100 and
    // spacing 10 gives 360 / 110, so 3 columns.
    return std::max(rows > 0 ? DivideUp(count, rows) : static_cast<int>((Room().x + spacing.x) / step), 1);
}

} // namespace Engine
