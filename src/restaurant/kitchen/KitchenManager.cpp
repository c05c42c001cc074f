/*
 * Sets up the kitchen when it is created, links the bins through its events, and takes the kitchen
 * down at the end. Bins hand over presses that come while a dish is still flying, and
 * ResetPreparation answers them once the plate is free. Two of its methods are called by name from
 * animation clips, so renaming them means changing the clips as well.
 */
#include "restaurant/kitchen/KitchenManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/food/Recipe.h"
#include "restaurant/kitchen/GameIngredient.h"
#include "restaurant/kitchen/KitchenRules.h"
#include "restaurant/overlays/BFDsManager.h"
#include "restaurant/overlays/WaveEndBFD.h"
#include "shell/hud/MainHudController.h"

namespace Zandoro {

using namespace Engine;

void KitchenManager::Describe(Type<KitchenManager>& type) {
    type.Field("iPadPositionY", &KitchenManager::iPadPositionY)
        .Field("longPositionY", &KitchenManager::longPositionY)
        .Field("canvas", &KitchenManager::canvas)
        .Field("exitCurtain", &KitchenManager::exitCurtain)
        .Field("menu", &KitchenManager::menu)
        .Method("EnableStackingAfterIntro", &KitchenManager::EnableStackingAfterIntro)
        .Method("DestroyKitchen", &KitchenManager::DestroyKitchen);
}

void KitchenManager::OnCreated() {
    canvas->SetCamera(Camera::Main());
    ZDGameManager::MainHud()->HideArrows(MainHudController::CameraPoints::All);
    ZDGameManager::BFDs()->WaveEndBfd()->StartRound();
    // The height changes only if there is a value for this aspect; x is kept in either case.
    if (const auto y = ForScreen(Screen::Aspect(), iPadPositionY, longPositionY)) {
        Owner().SetPosition({Owner().Position().x, *y});
    }
}

void KitchenManager::ResetPreparation() {
    // Has to come before the held presses: the bins set canStack in answer to it, and would refuse
    // them otherwise.
    OnResetPreparation.Raise();
    // The list is emptied before the first press, so each held press is answered once.
    for (const Ref<GameIngredient>& bin : std::exchange(heldPresses, {})) {
        if (bin) {
            bin->Press();
        }
    }
}

void KitchenManager::DestroyKitchen() {
    ZDGameManager::Instance()->BackToRestaurant();
    ZDGameManager::MainHud()->ShowCurrentArrows();
    // Created without a parent, so it does not go down with the kitchen on the next line.
    Instantiate(exitCurtain);
    Destroy(Owner());
}

void KitchenManager::Validate(Problems& problems) const {
    // The restaurant starts the exit with its trigger.
    CheckClipEvents(*this, {"EnableStackingAfterIntro", "DestroyKitchen"}, {"Exit"}, problems);
    if (menu) {
        CheckMenuCanBeCooked(*menu, Owner(), problems);
    } else {
        problems.Add(Origin(), "a kitchen needs the menu that it cooks");
    }
}

} // namespace Zandoro
