/*
 * Makes two pages look like an endless strip. At each fixed step a page measures its distance from
 * the middle: too far, and it leaps to the other side of its linked page, takes the adjoining
 * number and redraws; near enough, and it reports itself to the window as the main page.
 */
#include "shell/pager/ItemLogPageCore.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Kestrune::Inventory::UI {

using namespace Engine;

namespace {

/// In world units.
constexpr float middleRadius = 1;

/// Where it appears, in world units whatever its canvas.
Vec2 PlaceOf(const Object& object) {
    return Canvas::SpaceToScreen(object) * object.Position() / (Screen::Density() * pixelsPerUnit);
}

} // namespace

void ItemLogPageCore::Describe(Type<ItemLogPageCore>& type) {
    type.Field("currentPage", &ItemLogPageCore::currentPage)
        .Field("linkedPage", &ItemLogPageCore::linkedPage)
        .Field("slotsParent", &ItemLogPageCore::slotsParent)
        .Field("horizontalOffset", &ItemLogPageCore::horizontalOffset)
        .Field("positionXOffset", &ItemLogPageCore::positionXOffset);
}

const List<Ref<ItemLogCore>>& ItemLogPageCore::Slots() const {
    if (slots.empty()) {
        // Inactive slots count too, since the number of slots is also the page size in DrawItems.
        slots = slotsParent->FindAllInChildren<ItemLogCore>(Include::Inactive);
    }
    return slots;
}

void ItemLogPageCore::OnFixedStep() {
    const Vec2 middle = PlaceOf(*Owner().Parent()->Parent());
    // With the default limits, a page 3.2 to the right gets direction -1: it lands 1000 to the
    // left of its linked page and takes the number before it.
    if (const float offset = PlaceOf(Owner()).x - middle.x; std::abs(offset) > horizontalOffset) {
        LeapOverLinkedPage(offset > 0 ? -1 : 1);
    }
    // Comparing with mainPage makes the event fire once per change rather than at each step spent
    // near the middle.
    if (parentWindow && parentWindow->mainPage != currentPage &&
        glm::distance(PlaceOf(Owner()), middle) < middleRadius) {
        parentWindow->mainPage = currentPage;
        OnPageChanged.Raise(currentPage);
        OnPageHasChenged(currentPage);
    }
}

void ItemLogPageCore::LeapOverLinkedPage(int direction) {
    const float x = linkedPage->Owner().LocalPosition().x + static_cast<float>(direction) * positionXOffset;
    Owner().SetLocalPosition({x, Owner().LocalPosition().y});
    MoveToPage(direction);
}

void ItemLogPageCore::MoveToPage(int direction) {
    if (linkedPage) {
        SetCurrentPage(linkedPage->CurrentPage() + direction);
    }
    DrawItems();
}

void ItemLogPageCore::ForceToPage(int direction) {
    SetCurrentPage(currentPage + direction);
    if (parentWindow) {
        OnPageHasChenged(parentWindow->mainPage);
    }
}

void ItemLogPageCore::DrawItems() {
    // With 8 slots, page 2 starts at item 16; of 20 items, slots 0 to 3 show 16 to 19 and the
    // other four are disabled. Without a window all are disabled.
    const int start = currentPage * Slots().Count();
    for (int index = 0; index < Slots().Count(); ++index) {
        if (parentWindow && start + index < parentWindow->TotalOrderedItems()) {
            Slots()[index]->Configure(index, start);
        } else {
            Slots()[index]->DisableSlot();
        }
    }
}

} // namespace Kestrune::Inventory::UI
