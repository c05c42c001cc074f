#pragma once

#include "economy/decoration/FurnitureType.h"
#include "framework/save/PersistentVariable.h"
#include "narrative/NInteractionController.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Zandoro {

class ItemContent;
struct ProductData;

/// The saved state of one slot.
struct DecorationJsonClass {
    static void Describe(Engine::Type<DecorationJsonClass>& type);

    std::string name;
    int scene = 0;
    int index = 0;
    /// The inventory id of the option shown; -1 for none.
    int currentSprite = -1;
    Engine::List<int> purchasedSprites;

    /// Adds the option to those bought, once.
    void MarkPurchased(int inventoryId);
};

/// A place in the restaurant that can be furnished. It remembers what was bought for it, and shows one of those. In
/// decoration mode the slots of the chosen kind show a pointer, and a tap opens the furniture chooser.
class RestaurantDecorationController final : public Kestrune::NarrativeEngine::NInteractionController,
                                             public Engine::PointerDownHandler,
                                             public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<RestaurantDecorationController>& type);

    const DecorationJsonClass& ItemJson() const { return itemJson; }
    /// The record that the chooser and its rows change, and save through `SaveRecord`.
    DecorationJsonClass& ItemJson() { return itemJson; }
    void SaveRecord(const DecorationJsonClass& record);
    const Engine::Ref<Engine::SpriteRenderer>& SceneRenderer() const { return spriteRenderer; }
    /// The name of the variable that holds its record.
    std::string VariableName() const;
    FurnitureType Type() const { return furnitureType; }
    bool IsCustomizationOn() const { return isCustomizationOn; }
    const Engine::Ref<ItemContent>& Content() const { return itemContent; }
    /// The option whose picture it shows; null while it is empty.
    const ProductData* ShownOption() const;

    /// Saves its first state; true when it had one already.
    bool CreateDataInSaveManager();
    void SetSprite();
    /// Shows its picture, its pointer or both, if the kind is its own or `All`.
    void ToogleActivities(FurnitureType furniture, ToggleableObject toggled);
    bool GetTutorialConditions() const;
    /// The broken fitting in front of it has been repaired.
    void SetDecorationInSceneAfterRepair();
    /// Seats the customers at a table that has just been placed, repaired or bought.
    void TakeIntoService() const;
    /// Lights the decoration button when an option is within the player's means.
    void EnableDecorationButton() const;

    /// The cheat: puts its first option on a slot that has bought nothing yet, free.
    void SkinFirstProduct();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// A screen over decoration mode hides the pins: the tip of one below the screen's edge would read as the screen
    /// pointing at it.
    void HidePointerUnderPopup();
    void ShowPointerAfterPopups();

    DecorationJsonClass FirstState() const;
    DecorationJsonClass ReadRecord() const;
    const ProductData& OptionFor(int inventoryId) const;
    void SetCustomization(bool on);
    void OpenChooser();
    void SetPressed(bool pressed) const;

    PersistentVariable<std::string> activityVariable;
    int sceneNumber = 0;
    int index = 0;
    Engine::Ref<ItemContent> itemContent;
    Engine::Ref<Engine::Object> main;
    Engine::Ref<Engine::Object> pointer;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    int tutorialStep = 0;
    /// The repair board's animator, on a slot that has one.
    Engine::Ref<Engine::Animator> repairDisplayAnim;

    FurnitureType furnitureType = FurnitureType::None;
    bool isCustomizationOn = false;
    DecorationJsonClass itemJson;
    Engine::Ref<Engine::Animator> tapAnimator;
    bool isTouched = false;
    bool pointerUnderPopup = false;
};

/// The kinds whose picture decoration mode hides unless they are chosen, so that their pointers stand alone.
bool HiddenOutsideItsCategory(FurnitureType furniture);

} // namespace Zandoro
