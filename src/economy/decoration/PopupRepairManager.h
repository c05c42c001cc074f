#pragma once

#include "restaurant/session/SideRoomController.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Zandoro {

/// Offers the side room that the player is looking at, for a price, once the restaurant has the stars it asks for.
/// Closing it takes the camera back to the main room, unless the room was bought.
class PopupRepairManager final : public ModalWithClosePopup {
public:
    static void Describe(Engine::Type<PopupRepairManager>& type);

    void OnClickRepair();
    /// The stars that the restaurant has, up to what the room asks for, then those still missing.
    void SetStars();
    void OnCloseButton() override;
    void Close() override;
    /// The HUD closes it this way when it moves back to the main room.
    void ClosePopup();

    /// Whether closing it takes the camera back.
    bool ReturnToMainRoom = true;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Greys the buy button while the balance falls short of the room, which still answers a tap.
    void ShowAffordable() const;
    int RestaurantRating() const;
    bool CanAfford() const;
    void PlayParticles() const;

    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Label> costText;
    Engine::Ref<Engine::Label> popupName;
    /// Says what the stars below mean for the player now: the room can be opened, or stars are still missing.
    Engine::Ref<Engine::Label> needsText;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::List<Engine::Ref<Engine::Image>> buttonImages;
    Engine::Ref<Engine::Sprite> spriteCoins;
    Engine::Ref<Engine::Sprite> spriteCash;
    Engine::Ref<Engine::Object> yellowStar;
    Engine::Ref<Engine::Object> brownStar;
    Engine::List<Engine::Ref<Engine::Object>> stars;
    /// Copied over the buy button when the room is bought.
    Engine::Ref<Engine::Object> particles;
    UnlockSideRoomSettings sideRoomSettings;
    bool hasRoom = false;
};

} // namespace Zandoro
