#include "shell/popups/NavItemLinks.h"

#include "shell/popups/NavigationItem.h"

namespace Zandoro {

void NavItemOpenLink::OnStateLeft() {
    if (item) {
        item->OnOpenAnimationEnds();
    }
}

void NavItemCloseLink::OnStateLeft() {
    // The state is also left when the popup is opened again before it has quite gone.
    if (item && !item->IsShowing()) {
        item->OnCloseAnimationEnds();
    }
}

} // namespace Zandoro
