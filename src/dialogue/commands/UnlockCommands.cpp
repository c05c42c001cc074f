/*
 * Flowchart commands that give unlocks or show the unlock overlay. Those built on OverlayCommand
 * subscribe to the overlay's done event first, then trigger the overlay, and continue from
 * OnOverlayDone. The others act and continue within OnEnter. All overlay commands share the one
 * overlay that the game manager hands out, so a handler must be removed as soon as its command
 * moves on.
 */
#include "dialogue/commands/UnlockCommands.h"

#include "dialogue/localization/Localization.h"
#include "economy/trading/NStoreObject.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlockBFD.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/render/Sprite.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/overlays/BFDsManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

Ref<UnlockBFD> Overlay() {
    return ZDGameManager::BFDs()->UnlockBfd();
}

} // namespace

void OverlayCommand::Describe(Type<OverlayCommand>& type) {
    type.Base<Flow::Command>();
}

void OverlayCommand::Listen() {
    // Removing first keeps a command that is entered twice from being subscribed twice, which
    // would make it continue twice.
    StopListening();
    Overlay()->OnBfdDone.Add(this, &OverlayCommand::OnOverlayDone);
}

void OverlayCommand::StopListening() {
    Overlay()->OnBfdDone.Remove(this, &OverlayCommand::OnOverlayDone);
}

void OverlayCommand::WaitForOverlay(bool shown) {
    // When an overlay was shown, nothing happens here: the handler from Listen stays and continues
    // the command later.
    if (!shown) {
        StopListening();
        Continue();
    }
}

void OverlayCommand::OnOverlayDone() {
    // Unsubscribes before continuing, because the next command may show the same overlay, and its
    // end must not wake this one.
    StopListening();
    Continue();
}

void UnlockMiscItemCommand::Describe(Type<UnlockMiscItemCommand>& type) {
    type.Base<OverlayCommand>().Field("bfdType", &UnlockMiscItemCommand::bfdType);
}

void UnlockMiscItemCommand::OnEnter() {
    Listen();
    const Ref<MiscUnlocks> unlocks = ZDGameManager::Unlocks()->Miscellaneous();
    // Both calls tell whether an overlay was shown. On false no done event is awaited, so the
    // command continues at once.
    WaitForOverlay(bfdType == BfdType::Ingredient ? unlocks->GiveIngredient() : unlocks->GiveRandomUnlockable(bfdType));
}

void UnlockStoryItemCommand::Describe(Type<UnlockStoryItemCommand>& type) {
    type.Base<Flow::Command>()
        .Field("itemToUnlock", &UnlockStoryItemCommand::itemToUnlock)
        .Field("store", &UnlockStoryItemCommand::store);
}

void UnlockStoryItemCommand::OnEnter() {
    MiscUnlocks::UnlockItem(store, itemToUnlock);
    Continue();
}

void UnlockSavedCharacter::OnEnter() {
    ZDGameManager::Unlocks()->charactersToUnlock()->UnlockSavedCharacter();
    Continue();
}

void RemoveCharacterFromListCommand::OnEnter() {
    ZDGameManager::Unlocks()->charactersToUnlock()->RemoveCharacterFromList();
    Continue();
}

void ThrowUnlockBFD::Describe(Type<ThrowUnlockBFD>& type) {
    type.Base<OverlayCommand>()
        .Field("itemToUnlock", &ThrowUnlockBFD::itemToUnlock)
        .Field("itemType", &ThrowUnlockBFD::itemType);
}

void ThrowUnlockBFD::OnEnter() {
    Listen();
    // There is no Continue here: the command goes on only when the overlay reports that it is
    // done.
    Overlay()->SetBfd(itemType, itemToUnlock);
}

void ThrowEmployeeUnlockBFD::Describe(Type<ThrowEmployeeUnlockBFD>& type) {
    type.Base<ThrowUnlockBFD>().Field("employeeKey", &ThrowEmployeeUnlockBFD::employeeKey, Localization::textKey);
}

void ThrowEmployeeUnlockBFD::OnEnter() {
    // The name key must be in place before the base class shows the overlay.
    Overlay()->SetEmployeeNameKey(employeeKey);
    ThrowUnlockBFD::OnEnter();
}

} // namespace Zandoro
