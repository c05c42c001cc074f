#include "services/crosspromo/CrossPromoItem.h"

#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/Orvik.h"
#include "platform/Device.h"
#include "restaurant/ZDGameManager.h"
#include "services/KeysFile.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"

namespace Kestrune::NetPromo {

using namespace Engine;
using namespace Zandoro;

void CrossPromoItem::Describe(Type<CrossPromoItem>& type) {
    type.Field("AndroidLink", &CrossPromoItem::AndroidLink)
        .Field("iOSLink", &CrossPromoItem::iOSLink)
        .Field("iOSCHINALink", &CrossPromoItem::iOSCHINALink)
        .Field("crossPromoVar", &CrossPromoItem::crossPromoVar)
        .Field("giftType", &CrossPromoItem::giftType)
        .Field("iconImg", &CrossPromoItem::iconImg)
        .Field("clothing", &CrossPromoItem::clothing)
        .Field("furniture", &CrossPromoItem::furniture)
        .Field("checkmark", &CrossPromoItem::checkmark)
        .Method("ClickCrossPromo", &CrossPromoItem::ClickCrossPromo)
        .Method("OnPromoRedeemed", &CrossPromoItem::OnPromoRedeemed);
}

bool CrossPromoItem::HasLink() const {
    return !Text::Trim(AndroidLink).empty();
}

void CrossPromoItem::OnActivated() {
    if (Text::Contains(ZovodUzevodivo::KeysFile::ApplicationIdentifier.Value(), "china")) {
        iOSLink = iOSCHINALink;
    }
    if (!HasLink()) {
        Owner().SetActive(false);
    }
}

void CrossPromoItem::OnStarted() {
    if (iconImg) {
        iconImg->SetSprite(giftType == BfdType::Outfit ? clothing : furniture);
    }
    if (checkmark) {
        checkmark->SetActive(IsClaimed());
    }
}

void CrossPromoItem::ClickCrossPromo() {
    Platform::Device::Current().OpenAddress(AndroidLink);
    if (IsClaimed()) {
        return;
    }
    // The gift is given with the claim, so that closing the popup at once loses nothing.
    crossPromoVar.SetValue(1);
    if (giftType == BfdType::Outfit || giftType == BfdType::Furniture) {
        if (const Ref<UnlocksManager> unlocks = ZDGameManager::Unlocks()) {
            unlocks->Miscellaneous()->GiveRandomUnlockable(giftType);
        }
    }
    StartRoutine(ShowCheckmark());
}

Routine CrossPromoItem::ShowCheckmark() {
    co_await Seconds(1);
    if (checkmark) {
        checkmark->SetActive(true);
    }
}

void CrossPromoItem::OnPromoRedeemed() const {
    Orvik::PopUp()->PopNavigationItem();
}

void PopupCrossPromoManager::Describe(Type<PopupCrossPromoManager>& type) {
    type.Base<ModalWithClosePopup>();
}

bool PopupCrossPromoManager::HasAnyLink(const Object& popup) {
    const List<Ref<CrossPromoItem>> entries = popup.FindAllInChildren<CrossPromoItem>(Include::Inactive);
    return std::ranges::any_of(entries, [](const Ref<CrossPromoItem>& entry) { return entry && entry->HasLink(); });
}

void PopupCrossPromoManager::OnCloseButton() {
    if (const Ref<MainHudController> hud = ZDGameManager::MainHud()) {
        hud->EnableInteraction(true);
    }
    ModalWithClosePopup::OnCloseButton();
}

void CrossPromoGiftsOpener::Describe(Type<CrossPromoGiftsOpener>& type) {
    type.Field("popup", &CrossPromoGiftsOpener::popup);
}

void CrossPromoGiftsOpener::OnStarted() {
    Owner().SetActive(popup && PopupCrossPromoManager::HasAnyLink(*popup));
}

} // namespace Kestrune::NetPromo
