/*
 * Brings a visitor in and sends it out again. AdUnlocks sets canAppear on the one it chose and
 * raises an event that reaches every visitor; Appear lets only the chosen one in. Leave walks it
 * out in two legs, and FinishLeaving puts it back where it started, ready for the next invitation.
 */
#include "restaurant/session/AdCustomerController.h"

#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Object.h"
#include "restaurant/CharacterAnimations.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/BasicObjectMovement.h"
#include "restaurant/session/AdUnlocks.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float entryOffset = -1;
constexpr float secondsToEntry = 1;
constexpr float secondsToStreet = 1.5F;

} // namespace

void AdCustomerController::Describe(Type<AdCustomerController>& type) {
    type.Base<SpecialCharacterController>()
        .Field("hasAppeared", &AdCustomerController::hasAppeared)
        .Field("unlockableType", &AdCustomerController::unlockableType)
        .State("appeared", &AdCustomerController::appeared)
        .Method("Leave", &AdCustomerController::Leave);
}

void AdCustomerController::OnCreated() {
    SpecialCharacterController::OnCreated();
    const Ref<AdUnlocks> ads = ZDGameManager::Unlocks()->Ads();
    ads->OnCanAppear.Add(this, &AdCustomerController::Appear);
    ads->OnResetCustomers.Add(this, &AdCustomerController::ResetAppearanceVariable);
    ZDGameManager::OnGoToKitchen().Add(this, &AdCustomerController::Leave);
    // Taken before any walk, as this is the place to which FinishLeaving returns the visitor.
    initialPos = Owner().Position();
}

bool AdCustomerController::CharacterHasUnlockables() const {
    const Ref<MiscUnlocks> unlocks = ZDGameManager::Unlocks()->Miscellaneous();
    switch (unlockableType) {
    case BfdType::Outfit:
        return !unlocks->PossibleOutfits().empty();
    case BfdType::Furniture:
        return !unlocks->PossibleFurniture().empty();
    case BfdType::Ingredient:
        return !unlocks->PossibleIngredients().empty();
    // Other types, among them the Employee that the field starts with, have nothing to offer. The
    // false makes AdUnlocks drop the visitor from its list.
    default:
        Log::Info("{}: Not a Valid Unlockable Type", Owner().Name());
        return false;
    }
}

void AdCustomerController::Appear() {
    // Clearing the flag while reading it makes one invitation good for one entrance.
    if (std::exchange(canAppear, false)) {
        SetIntro("Client_Walk", "Client_Idle", entryOffset);
        appeared = true;
    }
}

void AdCustomerController::Leave() {
    // The kitchen's event also reaches visitors who are not in, and a dialogue may already have
    // sent this one away. Only the first call after an entrance goes on.
    if (!std::exchange(appeared, false)) {
        return;
    }
    alert->SetActive(false);
    alertDots->SetActive(false);
    SetInteractionState(false);
    // Picked once and captured by value, so that the visitor faces the same exit that the second
    // leg walks to. An exit at x = 4 gives the scale -1, one at x = -3 gives 1.
    const Vec2 exit = restaurantManager->GetRandomSpawn()->Position();
    Owner().SetLocalScale({exit.x > 0 ? -1 : 1, 1});
    sorting->SetSortingOrder(0);
    animations->PlayAnimationAtRandomFrame("Client_Walk");
    basicMovement->MoveTo(
        restaurantManager->EntryPoint()->Position(), secondsToEntry,
        {this,
         [this, exit] { basicMovement->MoveTo(exit, secondsToStreet, {this, &AdCustomerController::FinishLeaving}); }});
}

void AdCustomerController::FinishLeaving() {
    Owner().SetPosition(initialPos);
    // A newcomer may have been kept waiting outside.
    ZDGameManager::Unlocks()->charactersToUnlock()->UnlockSavedCharacterInView();
}

void AdCustomerController::ResetAppearanceVariable() {
    hasAppeared.SetValue(false);
}

void AdCustomerController::OnPointerClick(const PointerEvent& event) {
    // The order matters: while a restaurant dialogue runs, the tap is not passed to TapCharacter
    // at all.
    if (!restaurantManager->IsAnyRestaurantFlowchartActive() && TapCharacter(event)) {
        alert->SetActive(false);
        SetInteractionState(false);
    }
}

} // namespace Zandoro
