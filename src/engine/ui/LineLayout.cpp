/*
 * Lines children up along one axis and aligns them on the other, with the same code for rows and
 * columns, as the axis is just an index. ContentSize counts growing children as having no length,
 * so what it leaves of the room is theirs to share. Arrange does the sharing and steps from child
 * to child.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Object.h"

namespace Engine {
namespace {

float GrowthOf(const Object& object) {
    const auto item = object.Get<LayoutItem>();
    return item ? item->grow : 0;
}

} // namespace

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::spacing).Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
    const std::vector<Object*> items = Items();
    const Vec2 room = Room();
    const Vec2 spare = room - ContentSize(items);
    float growth = 0;
    for (const Object* item : items) {
        growth += GrowthOf(*item);
    }

    // Growing children use up the spare length, so nothing is left to align.
    float next = growth > 0 ? 0 : Indent(spare)[along];
    for (Object* item : items) {
        Vec2 size = item->Size();
        if (const float weight = GrowthOf(*item); weight > 0) {
            // With 200 to spare, weights 1 and 3 give 50 and 150; when the others overflow,
            // growing children shrink to 0.
            size[along] = std::max(spare[along], 0.0F) * weight / growth;
        }
        if (stretch) {
            size[across] = room[across];
        }
        // Aligns each child across the line by its own size.
        Vec2 corner = Indent(room - size);
        corner[along] = next;
        Place(*item, corner, size);
        next += size[along] + spacing;
    }
}

Vec2 LineLayout::ContentSize(const std::vector<Object*>& items) const {
    Vec2 size;
    for (const Object* item : items) {
        size[along] += (item == items.front() ? 0 : spacing) + (GrowthOf(*item) > 0 ? 0 : item->Size()[along]);
        size[across] = std::max(size[across], item->Size()[across]);
    }
    return size;
}

} // namespace Engine
