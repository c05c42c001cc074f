/*
 * Drives a chain of hint hands from the manager's hide-hand event. Each accepted report hides the
 * current hand, lets the subclass report it, advances the index and starts a routine that shows
 * the next hand or ends the chain. The index and the one pending routine are the shared state, and
 * subclasses change the course through the virtual methods.
 */
#include "tutorial/steps/HandTutorialBlock.h"

#include "engine/scene/Object.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

void HandTutorialBlock::Describe(Type<HandTutorialBlock>& type) {
    type.Base<TutorialBlockBase>()
        .Field("hands", &HandTutorialBlock::hands)
        .Field("delays", &HandTutorialBlock::delays)
        .State("index", &HandTutorialBlock::index);
}

bool HandTutorialBlock::AnyHandShown() const {
    return std::ranges::any_of(hands, [](const Ref<Object>& hand) { return hand && hand->IsActiveInHierarchy(); });
}

void HandTutorialBlock::ListenForHands() {
    StopListening();
    ZDTutorialManager::HideTutorialHand().Add(this, &HandTutorialBlock::OnHandDone);
}

void HandTutorialBlock::StopListening() {
    ZDTutorialManager::HideTutorialHand().Remove(this, &HandTutorialBlock::OnHandDone);
}

void HandTutorialBlock::ShowHand(int at) const {
    if (hands.HasIndex(at)) {
        hands[at]->SetActive(true);
    }
}

void HandTutorialBlock::HideHand(int at) const {
    if (hands.HasIndex(at)) {
        hands[at]->SetActive(false);
    }
}

void HandTutorialBlock::OnHandDone() {
    // A second report before the next hand is up, or after the last one, is the same tap counted twice.
    if (pendingHand.IsRunning() || index >= HandLimit()) {
        return;
    }
    HideHand(index);
    ReportHand(index);
    // The index moves on before scheduling because NextHand reads it for both the delay and the
    // end test. With a limit of 2, finishing hand 0 schedules hand 1, and finishing hand 1 leads
    // to OnLastHandDone.
    ++index;
    ScheduleNextHand(HandLimit());
}

void HandTutorialBlock::ScheduleNextHand(int limit) {
    pendingHand.Stop();
    pendingHand = StartRoutine(NextHand(limit));
}

void HandTutorialBlock::CancelNextHand() {
    pendingHand.Stop();
}

Routine HandTutorialBlock::NextHand(int limit) {
    co_await EndOfFrame();
    if (index >= limit) {
        OnLastHandDone();
        co_return;
    }
    // Hands without a delay entry come up right after the end of the frame.
    co_await RealSeconds(delays.HasIndex(index) ? delays[index] : 0.F);
    ShowCurrentHand();
}

} // namespace Zandoro
