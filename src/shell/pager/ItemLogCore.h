#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// A grid of items that is leafed through page by page, without an end. A screen derives its own slot from
/// `ItemLogCore`, its page from `ItemLogPageCore` and its window from `ItemLogGridWindow`.
namespace Kestrune::Inventory::UI {

/// One slot of a page.
class ItemLogCore : public Engine::Component {
public:
    /// Shows the item at `startIndex + slotIndex`.
    virtual void Configure(int slotIndex, int startIndex) = 0;
    virtual void DisableSlot() = 0;
};

/// What a page needs to know of its window.
class ItemLogWindowCore : public Engine::Component {
public:
    virtual int TotalOrderedItems() const = 0;

    /// The number of the page in the middle.
    int mainPage = -1;
};

/// A page's number, which wraps around both ways.
class ItemLogPageBase : public Engine::Component {
public:
    /// The number of the last page.
    virtual int PageLimit() const = 0;
    virtual int TotalSlots() const = 0;
    virtual int TotalItems() const = 0;

    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page) {
        const int last = PageLimit();
        currentPage = page < 0 ? last : (page > last ? 0 : page);
    }

    /// Raised when the page has come to the middle.
    Engine::Event<int> OnPageChanged;

protected:
    int currentPage = 0;
};

} // namespace Kestrune::Inventory::UI
