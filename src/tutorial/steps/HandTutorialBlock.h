#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// A step that points at what to tap with hint hands, one after another. When the player has done what a hand showed,
/// that hand goes, and after a short wait the next one comes; after the last, the step is over. Reports that come too
/// quickly, or after the last hand, move nothing on.
class HandTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<HandTutorialBlock>& type);

    int Index() const { return index; }
    const Engine::List<Engine::Ref<Engine::Object>>& Hands() const { return hands; }
    bool AnyHandShown() const;

protected:
    /// Listens for the player's reports, once.
    void ListenForHands();
    void StopListening();
    /// Does nothing for an index past the hands.
    void ShowHand(int at) const;
    void HideHand(int at) const;
    /// Waits for the frame's end, then the delay of the current index, then `ShowHand`; or, with no hands left,
    /// `OnLastHandDone`. A wait that is still pending is replaced.
    void ScheduleNextHand(int limit);
    void CancelNextHand();
    /// The player did what the hand at `index` showed. By default: hide it, report it, go on.
    virtual void OnHandDone();
    virtual void ReportHand(int /*done*/) {}
    virtual void ShowCurrentHand() { ShowHand(index); }
    virtual void OnLastHandDone() {}
    virtual int HandLimit() const { return hands.Count(); }

    void OnDeactivated() override { StopListening(); }

    Engine::List<Engine::Ref<Engine::Object>> hands;
    Engine::List<float> delays;
    int index = 0;

private:
    Engine::Routine NextHand(int limit);

    Engine::RoutineHandle pendingHand;
};

} // namespace Zandoro
