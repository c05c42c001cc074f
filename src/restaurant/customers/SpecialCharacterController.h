#pragma once

#include "restaurant/ZDNInteractionController.h"

namespace Engine {
class Animator;
class SortingGroup;
} // namespace Engine

namespace Zandoro {

class BasicObjectMovement;
class CharacterAnimations;
class RestaurantManager;

/// Somebody who walks in from the street and waits under an alert for the tap that starts their dialogue: an employee,
/// or a visitor with something to offer.
class SpecialCharacterController : public ZDNInteractionController,
                                   public Engine::PointerDownHandler,
                                   public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<SpecialCharacterController>& type);

    /// Walks in playing `animationA`, to that far above the wait point, and waits there playing `animationB`.
    void SetIntro(const std::string& animationA, const std::string& animationB, float entryYPos0ffset);
    void SetEntryWait(const std::string& animation);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnStarted() override;

    /// The tap, for derived classes: false when it was ignored, and they should do nothing either.
    bool TapCharacter(const Engine::PointerEvent& event);

    Engine::Ref<Engine::Object> alert;
    Engine::Ref<Engine::Object> alertDots;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::SortingGroup> sorting;
    Engine::Ref<RestaurantManager> restaurantManager;
    Engine::Ref<CharacterAnimations> animations;
    Engine::Ref<BasicObjectMovement> basicMovement;

private:
    void SetTouched(bool touched);

    bool isTouched = false;
};

} // namespace Zandoro
