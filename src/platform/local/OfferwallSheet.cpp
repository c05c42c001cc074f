/*
 * Lets the player earn on the local offerwall and shows the balance after each gain. Show makes
 * the sheet first and only then gives it its wall, so the methods that use the wall check for
 * null. While the sheet is active the game's keys are blocked, and the back key, read past that
 * block, closes it.
 */
#include "platform/local/OfferwallSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "platform/local/LocalOfferwall.h"
#include "platform/local/Stage.h"

namespace Platform {

using namespace Engine;

void OfferwallSheet::Describe(Type<OfferwallSheet>& type) {
    type.Field("balance", &OfferwallSheet::balance)
        .Method("Complete", &OfferwallSheet::Complete)
        .Method("Close", &OfferwallSheet::Close);
}

Ref<OfferwallSheet> OfferwallSheet::Show(LocalOfferwall& wall) {
    const Ref<OfferwallSheet> sheet = Stage::Show(path)->Get<OfferwallSheet>();
    sheet->wall = &wall;
    sheet->ShowBalance();
    return sheet;
}

void OfferwallSheet::OnActivated() {
    Input::SetKeysBlocked(true);
}

void OfferwallSheet::OnDeactivated() {
    Input::SetKeysBlocked(false);
}

void OfferwallSheet::OnFrame() {
    if (Input::BackWentDownPastBlock()) {
        Close();
    }
}

void OfferwallSheet::Complete(int amount) {
    if (wall != nullptr && amount > 0) {
        wall->Earn(amount);
        ShowBalance();
    }
}

void OfferwallSheet::Close() {
    if (wall != nullptr) {
        // The wall is cleared before it is told, so a second Close cannot report the dismissal
        // twice.
        std::exchange(wall, nullptr)->Dismissed();
    }
    Destroy(Owner());
}

void OfferwallSheet::ShowBalance() const {
    if (balance && wall != nullptr) {
        balance->SetText(std::to_string(wall->Balance()));
    }
}

} // namespace Platform
