#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "flowchart/Command.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Inventory {
class NStoreObject;
}

namespace Zandoro {

/// Waits for the unlock overlay to be tapped away, when one was shown.
class OverlayCommand : public Flow::Command {
public:
    static void Describe(Engine::Type<OverlayCommand>& type);

protected:
    /// Listens for the overlay's end; call before showing it.
    void Listen();
    /// Goes on once the overlay closes, or at once when `shown` is false.
    void WaitForOverlay(bool shown);

private:
    void OnOverlayDone();
    void StopListening();
    void OnStopExecuting() override { StopListening(); }
};

/// Gives a random outfit, piece of furniture or ingredient, and shows what it was.
class UnlockMiscItemCommand final : public OverlayCommand {
public:
    static void Describe(Engine::Type<UnlockMiscItemCommand>& type);
    std::string_view ShortField() const override { return "bfdType"; }

private:
    void OnEnter() override;

    BfdType bfdType = BfdType::Outfit;
};

/// Gives one item of a store by name, quietly.
class UnlockStoryItemCommand final : public Flow::Command {
public:
    static void Describe(Engine::Type<UnlockStoryItemCommand>& type);

private:
    void OnEnter() override;

    std::string itemToUnlock;
    Engine::Ref<Kestrune::Inventory::NStoreObject> store;
};

/// Begins the next queued introduction of a new employee.
class UnlockSavedCharacter final : public Flow::Command {
    void OnEnter() override;
};

/// Ends the introduction that is under way.
class RemoveCharacterFromListCommand final : public Flow::Command {
    void OnEnter() override;
};

/// Shows the unlock overlay with a picture.
class ThrowUnlockBFD : public OverlayCommand {
public:
    static void Describe(Engine::Type<ThrowUnlockBFD>& type);

protected:
    void OnEnter() override;

private:
    Engine::Ref<Engine::Sprite> itemToUnlock;
    BfdType itemType = BfdType::Employee;
};

/// The same, for a new employee, whose name goes under the title.
class ThrowEmployeeUnlockBFD final : public ThrowUnlockBFD {
public:
    static void Describe(Engine::Type<ThrowEmployeeUnlockBFD>& type);

private:
    void OnEnter() override;

    std::string employeeKey;
};

/// Kept for flowcharts that name it; it goes straight on.
class UpdateCharacterList final : public Flow::Command {};

} // namespace Zandoro
