#pragma once

#include "framework/save/PersistentVariable.h"
#include "restaurant/customers/CustomerController.h"

namespace Engine {
class Sprite;
}

namespace Zandoro {

/// A customer whom the restaurant's rating unlocks. It is announced when it first takes a seat, and from then on comes
/// like any other.
class UnlockableCustomerController final : public CustomerController {
public:
    // The values of its variable.
    static constexpr int locked = 0;
    static constexpr int unlocked = 1;
    static constexpr int appeared = 2;

    static void Describe(Engine::Type<UnlockableCustomerController>& type);

    int CustomerVariable() const { return customerVariable.Value(); }
    void SetCustomerVariable(int value) { customerVariable.SetValue(value); }
    std::string CustomerVariableGuid() const { return customerVariable.IdVariable().ToString(); }

    void OnObjectSpawned() override;
    void SetMainState(CustomerState newState) override;

private:
    void JoinPool() override;
    void AddThisToPoolPrefabs() override;
    void Retire() override;

    bool HasAppeared() const { return CustomerVariable() >= appeared; }
    void SetNewCustomer();

    PersistentVariable<int> customerVariable;
    Engine::Ref<Engine::Sprite> unlockSprite;
    std::string nameKey;
    /// This visit is its first.
    bool isNewCustomer = false;
};

} // namespace Zandoro
