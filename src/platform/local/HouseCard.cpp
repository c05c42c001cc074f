/*
 * Counts a card down frame by frame and reports on closing whether it was watched to the end. Show
 * fills in the card, OnFrame advances `watched`, and both the countdown's end and an early closing
 * pass through Close.
 */
#include "platform/local/HouseCard.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/local/Stage.h"

namespace Platform {

using namespace Engine;

void HouseCard::Describe(Type<HouseCard>& type) {
    type.Field("seconds", &HouseCard::seconds)
        .Field("countdown", &HouseCard::countdown)
        .Field("dial", &HouseCard::dial)
        .Field("rewardNote", &HouseCard::rewardNote)
        .Method("Close", &HouseCard::Close);
}

Ref<HouseCard> HouseCard::Show(bool rewarded, Callback<bool> closed) {
    const Ref<HouseCard> card = Stage::Show(path)->Get<HouseCard>();
    card->rewardNote->SetActive(rewarded);
    card->onClosed = std::move(closed);
    return card;
}

// The same comparison serves both ways of closing: with 5 seconds to watch, closing at 2 reports
// false and running out reports true.
void HouseCard::Close() {
    Destroy(Owner());
    onClosed.Fire(watched >= seconds);
}

void HouseCard::OnActivated() {
    Input::SetKeysBlocked(true);
    ShowCountdown();
}

void HouseCard::OnDeactivated() {
    Input::SetKeysBlocked(false);
}

void HouseCard::OnFrame() {
    // Unscaled, so a paused or slowed game does not hold up the card. The cap keeps one long stall
    // from counting as time watched.
    watched += std::min(Time::UnscaledDelta(), Time::longestFrame);
    if (watched >= seconds) {
        Close();
    } else {
        ShowCountdown();
    }
}

void HouseCard::ShowCountdown() const {
    // Rounded up, so that 1.2 of 5 seconds shows "4" with the dial at 0.76, and "0" does not
    // appear while time is left.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - watched))));
    dial->SetFillAmount(1 - watched / seconds);
}

} // namespace Platform
