/*
 * Shows the promoted titles as rows of icon, name and install button. The list receives titles in
 * two ways, from the games event and from the stored state whenever it is activated, and Fill
 * pairs them with its entries by position. Each entry passes its title on to its parts, and the
 * install button keeps just the store link.
 */
#include "services/crosspromo/OrvikCrossList.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "services/crosspromo/OrvikCrossActions.h"

namespace Kestrune::NetPromo {

using namespace Engine;

void OrvikCrossGameIcon::Describe(Type<OrvikCrossGameIcon>& type) {
    type.Field("image", &OrvikCrossGameIcon::image);
}

void OrvikCrossGameIcon::SetTitle(const OrvikGame& title) const {
    OrvikCrossActions::SetPicture(title.storeIcon, image);
}

void OrvikCrossGameName::Describe(Type<OrvikCrossGameName>& type) {
    type.Field("label", &OrvikCrossGameName::label);
}

void OrvikCrossGameName::SetTitle(const OrvikGame& title) const {
    if (label) {
        label->SetText(title.name);
    }
}

void OrvikCrossInstallButton::Describe(Type<OrvikCrossInstallButton>& type) {
    type.Method("InstallGame", &OrvikCrossInstallButton::InstallGame);
}

// SetTitle may run before or after this. If it runs first, its Listen finds no button and returns,
// and the call here does the wiring with the link already stored.
void OrvikCrossInstallButton::OnCreated() {
    button = Owner().Get<Button>();
    Listen();
}

void OrvikCrossInstallButton::SetTitle(const OrvikGame& title) {
    androidLink = title.androidLink;
    Listen();
}

void OrvikCrossInstallButton::Listen() {
    if (!button) {
        return;
    }
    // Clearing first keeps one listener however often SetTitle runs; otherwise one click would
    // open the store page several times.
    button->onClick.Clear();
    button->onClick.Add(this, &OrvikCrossInstallButton::InstallGame);
}

void OrvikCrossInstallButton::InstallGame() const {
    if (!androidLink.empty()) {
        Platform::Device::Current().OpenAddress(androidLink);
    }
}

void OrvikCrossGameEntry::Describe(Type<OrvikCrossGameEntry>& type) {
    type.Field("storeIcon", &OrvikCrossGameEntry::storeIcon)
        .Field("gameName", &OrvikCrossGameEntry::gameName)
        .Field("installButton", &OrvikCrossGameEntry::installButton);
}

void OrvikCrossGameEntry::SetTitle(const OrvikGame& title) {
    game = title;
    // A part left out of the entry shows nothing; the others still show the title.
    if (storeIcon) {
        storeIcon->SetTitle(title);
    }
    if (gameName) {
        gameName->SetTitle(title);
    }
    if (installButton) {
        installButton->SetTitle(title);
    }
}

void OrvikCrossList::Describe(Type<OrvikCrossList>& type) {
    type.Field("items", &OrvikCrossList::items);
}

void OrvikCrossList::OnCreated() {
    CrossPromotionState::SuccessGamesEvent().Add(this, &OrvikCrossList::OnGames);
}

// Unlike OnGames, this passes a null list on, which hides every entry until titles arrive.
void OrvikCrossList::OnActivated() {
    Fill(CrossPromotionState::games());
}

void OrvikCrossList::OnDestroyed() {
    CrossPromotionState::SuccessGamesEvent().RemoveAllOf(this);
}

void OrvikCrossList::OnGames(const List<OrvikGame>* titles) const {
    // News of no titles changes nothing: the entries keep what they show.
    if (titles) {
        Fill(titles);
    }
}

// With three entries and two titles, entries 0 and 1 are filled and entry 2 is hidden; with five
// titles the last two are not shown. A null list counts as zero titles, so it is never
// dereferenced.
void OrvikCrossList::Fill(const List<OrvikGame>* titles) const {
    const int count = titles ? titles->Count() : 0;
    for (int item = 0; item < items.Count(); ++item) {
        if (!items[item]) {
            continue;
        }
        items[item]->Owner().SetActive(item < count);
        if (item < count) {
            items[item]->SetTitle((*titles)[item]);
        }
    }
}

} // namespace Kestrune::NetPromo
