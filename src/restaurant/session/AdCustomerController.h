#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/core/Math.h"
#include "framework/save/PersistentVariable.h"
#include "restaurant/customers/SpecialCharacterController.h"

namespace Zandoro {

/// A visitor who walks in with a wave and offers an outfit, furniture or an ingredient. It leaves when its dialogue
/// sends it away, or when the kitchen opens.
class AdCustomerController : public SpecialCharacterController {
public:
    static void Describe(Engine::Type<AdCustomerController>& type);

    BfdType UnlockableType() const { return unlockableType; }
    /// Whether it is in the restaurant now.
    bool Appeared() const { return appeared; }
    bool HasAppeared() const { return hasAppeared.Value(); }
    bool CharacterHasUnlockables() const;

    /// Walks in, if `canAppear`.
    void Appear();
    virtual void Leave();
    void FinishLeaving();
    void ResetAppearanceVariable();
    void OnPointerClick(const Engine::PointerEvent& event) override;

    bool canAppear = false;

protected:
    void OnCreated() override;

    bool appeared = false;
    Engine::Vec2 initialPos;

private:
    PersistentVariable<bool> hasAppeared;
    BfdType unlockableType = BfdType::Employee;
};

} // namespace Zandoro
