/*
 * Fills in and shows the overlay for one unlocked thing, then hides it and tells whoever waits.
 * SetBfd sets the picture, name, titles and lines first and activates the overlay after them;
 * SetOnDone, which Describe makes callable by name, deactivates it and raises OnBfdDone. Nothing
 * is queued: a second SetBfd before that overwrites the first.
 */
#include "economy/unlocks/UnlockBFD.h"

#include "dialogue/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

void UnlockBFD::Describe(Type<UnlockBFD>& type) {
    type.Field("bfd", &UnlockBFD::bfd)
        .Field("unlockedItem", &UnlockBFD::unlockedItem)
        .Field("titleTexts", &UnlockBFD::titleTexts)
        .Field("storeTexts", &UnlockBFD::storeTexts)
        .Field("itemName", &UnlockBFD::itemName)
        .Field("newEmployeeKey", &UnlockBFD::newEmployeeKey, Localization::textKey)
        .Field("newOutfitKey", &UnlockBFD::newOutfitKey, Localization::textKey)
        .Field("newIngredientKey", &UnlockBFD::newIngredientKey, Localization::textKey)
        .Field("newFurnitureKey", &UnlockBFD::newFurnitureKey, Localization::textKey)
        .Field("availableKey", &UnlockBFD::availableKey, Localization::textKey)
        .Field("employeeNameKey", &UnlockBFD::employeeNameKey, Localization::textKey)
        .Field("anim", &UnlockBFD::anim)
        .Field("cGroup", &UnlockBFD::cGroup)
        .Method("SetOnDone", &UnlockBFD::SetOnDone);
}

std::string UnlockBFD::TitleKey(BfdType type) const {
    switch (type) {
    case BfdType::Employee:
        return newEmployeeKey;
    case BfdType::Outfit:
        return newOutfitKey;
    case BfdType::Ingredient:
        return newIngredientKey;
    case BfdType::Furniture:
        return newFurnitureKey;
    }
    // Reached only by a value outside the enumerators; the title is then looked up with an empty
    // key.
    return {};
}

void UnlockBFD::SetBfd(BfdType type, const Ref<Sprite>& sprite, const std::string& nameKey) {
    unlockedItem->SetSprite(sprite);
    // Switched on or off at every call, so an announcement without a name does not show the one
    // before it.
    itemName->Owner().SetActive(!nameKey.empty());
    itemName->SetText(nameKey.empty() ? "" : Localization::Get(nameKey));
    for (const Ref<Label>& title : titleTexts) {
        title->SetText(Localization::Get(TitleKey(type)));
    }
    for (const Ref<Label>& line : storeTexts) {
        // An ingredient has no line under its title. An employee gets employeeNameKey, which may
        // change between announcements; the other kinds use availableKey.
        line->Owner().SetActive(type != BfdType::Ingredient);
        line->SetText(Localization::Get(type == BfdType::Employee ? employeeNameKey : availableKey));
    }
    bfd->SetActive(true);
    ToolAudioManager::PlayEffect("SFX_Reward");
}

void UnlockBFD::SetOnDone() const {
    bfd->SetActive(false);
    OnBfdDone.Raise();
}

// An ingredient may have left these lines switched off, so they are put back here along with the
// full alpha.
void UnlockBFD::OnDeactivated() {
    for (const Ref<Label>& line : storeTexts) {
        line->Owner().SetActive(true);
    }
    cGroup->SetAlpha(1);
    anim->SetTrigger("Enter");
}

} // namespace Zandoro
