/*
 * Connects the pages, the arrows and the marker. An arrow changes the pages' numbers in place; the
 * page in the middle then finds that its number differs from mainPage and raises OnPageChanged,
 * which brings the marker to the right dot.
 */
#include "shell/pager/ItemLogGridWindow.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "shell/pager/ItemLogPageCore.h"
#include "shell/pager/UIDragger.h"

namespace Kestrune::Inventory::UI {

using namespace Engine;

void ItemLogGridWindow::Describe(Type<ItemLogGridWindow>& type) {
    type.Field("pages", &ItemLogGridWindow::pages)
        .Field("pageCircles", &ItemLogGridWindow::pageCircles)
        .Field("pageIndexToken", &ItemLogGridWindow::pageIndexToken)
        .Field("dragger", &ItemLogGridWindow::dragger)
        .Field("leftArrow", &ItemLogGridWindow::leftArrow)
        .Field("rightArrow", &ItemLogGridWindow::rightArrow)
        .State("mainPage", &ItemLogGridWindow::mainPage);
}

void ItemLogGridWindow::Configure() {
    // A second pass would add UpdatePageCounter to each page's event again.
    if (std::exchange(initialised, true)) {
        return;
    }
    for (const Ref<ItemLogPageCore>& page : pages) {
        page->OnPageChanged.Add(this, &ItemLogGridWindow::UpdatePageCounter);
        page->SetParentWindow(this);
    }
}

void ItemLogGridWindow::OnStarted() {
    leftArrow->onClick.Add(this, [this] { TurnPages(-1); });
    rightArrow->onClick.Add(this, [this] { TurnPages(1); });
}

void ItemLogGridWindow::TurnPages(int direction) const {
    for (const Ref<ItemLogPageCore>& page : pages.Snapshot()) {
        // The pages shift by the same step, so neighbours stay neighbours across the wrap: with a
        // last page of 4, pages 4 and 0 become 0 and 1.
        page->ForceToPage(direction);
        page->DrawItems();
    }
}

void ItemLogGridWindow::UpdatePageCounter(int page) {
    if (pageCircles.empty()) {
        return;
    }
    if (pageCircles.HasIndex(page)) {
        pageIndexToken->SetParent(pageCircles[page], Keep::LocalPlace);
        pageIndexToken->SetLocalPosition({});
    }
    // A page number without a dot hides the marker instead of leaving it on a wrong one.
    pageIndexToken->SetActive(pageCircles.HasIndex(page));
}

} // namespace Kestrune::Inventory::UI
