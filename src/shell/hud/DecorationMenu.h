#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Object;
} // namespace Engine

namespace Zandoro {

/// The hammer button, which switches the restaurant between play and decoration mode behind a curtain. In decoration
/// mode every slot shows its pointer, the checklist is hidden and the back key of the popups is off.
class DecorationMenu final : public Engine::Component {
public:
    static void Describe(Engine::Type<DecorationMenu>& type);

    void OnClickDecorationButton();
    /// Called behind the closed curtain.
    void ChangeToEditorView();
    /// Shows the slots of one kind (0 to 8, the last being all of them); anything else hides them all.
    void OnSelectDecorationClick(int selection);
    /// Makes the button call for attention, or stop; shown only outside decoration mode.
    void RunAnimation(bool on);
    void AddToTotalDecorationsChanged() { ++totalDecorationsChanged; }
    void HideAllDecorationsAndPointers() const;
    void SendDecoAnalytic() const;

    bool isDecorationModeOn = false;
    /// Whether the button's badge says that a look is within the player's means.
    bool AlertShown() const { return alertStatus; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    /// The row of category buttons and its selection frame; both hidden whenever the menu is enabled.
    Engine::Ref<Engine::Object> decorationSelector;
    Engine::Ref<Engine::Image> selection;
    Engine::Ref<Engine::Animator> animator;
    bool alertStatus = false;
    Engine::DateTime startTime;
    int totalDecorationsChanged = 0;
};

} // namespace Zandoro
