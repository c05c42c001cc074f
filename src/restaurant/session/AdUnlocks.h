#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

class AdCustomerController;

/// Decides whether a wave brings one of the visitors who offer an unlock for watching a video, and which. Nobody comes
/// while a new employee waits to be introduced, for both would stand on the same spot.
class AdUnlocks final : public Engine::Component {
public:
    using AdUnlocksHandler = Engine::Event<>;

    static void Describe(Engine::Type<AdUnlocks>& type);
    static bool ResetTimeHasPassed(Engine::DateTime time);
    /// Whether one of the visitors is in the restaurant now.
    static bool IsAnyVisitorWaiting();

    int HoursUntilReset() const { return hoursUntilReset.Value(); }

    /// While an ingredient can be unlocked only its bringer comes; otherwise it is left to chance.
    void SetPossibleCustomerAppearance();
    /// Lists those in the scene who have something left to give.
    void AddAdCustomers();
    void ShowCharacterIfPossible();
    void ResetCharacterAppearance() const { OnResetCustomers.Raise(); }
    void SetCharacterResetTime();

    AdUnlocksHandler OnCanAppear;
    /// Once a day.
    AdUnlocksHandler OnResetCustomers;

private:
    void OnStarted() override { StartRoutine(SetCharacterTimer()); }
    Engine::Routine SetCharacterTimer();
    void Invite(AdCustomerController& customer) const;

    /// In percent.
    int probabilityToAppear = 0;
    PersistentVariable<Engine::DateTime> customerResetTime;
    PersistentVariable<int> hoursUntilReset;
    PersistentVariable<bool> canUnlockIngredient;
    Engine::List<Engine::Ref<AdCustomerController>> adCustomers;
};

} // namespace Zandoro
