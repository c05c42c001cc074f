/*
 * Puts one purchase to the player and passes the answer to the caller's callback. Show fills in
 * the labels and stores the callback; Confirm, Cancel and the back key all end in Decide, which
 * removes the sheet and then fires it.
 */
#include "platform/local/PurchaseSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "platform/local/Stage.h"

#include <fmt/format.h>

namespace Platform {

using namespace Engine;

void PurchaseSheet::Describe(Type<PurchaseSheet>& type) {
    type.Field("title", &PurchaseSheet::title)
        .Field("price", &PurchaseSheet::price)
        .Method("Confirm", &PurchaseSheet::Confirm)
        .Method("Cancel", &PurchaseSheet::Cancel);
}

Ref<PurchaseSheet> PurchaseSheet::Show(const Purchases::Listing& listing, Callback<bool> decided) {
    const Ref<PurchaseSheet> sheet = Stage::Show(path)->Get<PurchaseSheet>();
    sheet->title->SetText(listing.title);
    // A price of 4.5 in USD reads "4.50 USD".
    sheet->price->SetText(fmt::format("{:.2f} {}", listing.price, listing.currency));
    sheet->onDecided = std::move(decided);
    return sheet;
}

void PurchaseSheet::OnActivated() {
    Input::SetKeysBlocked(true);
}

void PurchaseSheet::OnDeactivated() {
    Input::SetKeysBlocked(false);
}

void PurchaseSheet::OnFrame() {
    if (Input::BackWentDownPastBlock()) {
        Cancel();
    }
}

void PurchaseSheet::Decide(bool confirmed) {
    // With no callback to answer, the sheet stays up.
    if (!onDecided) {
        return;
    }
    Destroy(Owner());
    onDecided.Fire(confirmed);
}

} // namespace Platform
