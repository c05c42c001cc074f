#pragma once

#include "engine/core/List.h"
#include "shell/pager/ItemLogCore.h"

namespace Kestrune::Inventory::UI {

/// One of two page objects that leapfrog each other: the one that slides out of sight goes round to the other side and
/// takes the next number. Its parent is the pager's content, and its grandparent the middle of the view.
class ItemLogPageCore : public ItemLogPageBase {
public:
    static void Describe(Engine::Type<ItemLogPageCore>& type);

    int TotalSlots() const override { return Slots().Count(); }
    int TotalItems() const override { return parentWindow ? parentWindow->TotalOrderedItems() : 0; }

    void SetParentWindow(const Engine::Ref<ItemLogWindowCore>& window) { parentWindow = window; }
    /// Turns its own number, without moving.
    void ForceToPage(int direction);
    /// Takes the number next to its linked page's.
    virtual void MoveToPage(int direction);
    virtual void OnPageHasChenged(int /*page*/) {}
    virtual void DrawItems();

protected:
    void OnFixedStep() override;

private:
    const Engine::List<Engine::Ref<ItemLogCore>>& Slots() const;
    void LeapOverLinkedPage(int direction);

    Engine::Ref<ItemLogPageCore> linkedPage;
    Engine::Ref<Engine::Object> slotsParent;
    /// In world units: how far from the middle it goes round.
    float horizontalOffset = 3;
    /// In its parent's units: how far from the linked page it lands.
    float positionXOffset = 1000;

    Engine::Ref<ItemLogWindowCore> parentWindow;
    mutable Engine::List<Engine::Ref<ItemLogCore>> slots;
};

} // namespace Kestrune::Inventory::UI
