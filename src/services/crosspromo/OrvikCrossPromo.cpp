/*
 * Fills a row of banners with other titles and reports and follows the clicks on them. Show runs
 * on each activation and each delivery of titles, and draws a fresh choice every time. It records
 * the name and link behind each banner, which ClickBannerPromo later looks up by the banner's
 * index. The opener uses the same Choose to decide whether its own object should be visible at
 * all.
 */
#include "services/crosspromo/OrvikCrossPromo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/crosspromo/OrvikCrossActions.h"

namespace Kestrune::NetPromo {

using namespace Engine;

void OrvikCrossPromo::Describe(Type<OrvikCrossPromo>& type) {
    type.Field("banners", &OrvikCrossPromo::banners)
        .Field("pictures", &OrvikCrossPromo::pictures)
        .Field("names", &OrvikCrossPromo::names)
        .Field("gameName", &OrvikCrossPromo::gameName)
        .Method("ClickBannerPromo", &OrvikCrossPromo::ClickBannerPromo);
}

// With titles A, B, C, D, the game B and three banners, chosen starts as {0} and others as {2, 3};
// the draws then give {0, 2, 3} or {0, 3, 2}. If the game is A, all three places are drawn from
// {1, 2, 3}.
std::vector<int> OrvikCrossPromo::Choose(const List<OrvikGame>& titles, std::string_view gameName, int banners) {
    std::vector<int> chosen;
    std::vector<int> others;
    for (int title = 0; title < titles.Count(); ++title) {
        if (titles[title].name != gameName) {
            (title == 0 ? chosen : others).push_back(title);
        }
    }
    while (static_cast<int>(chosen.size()) < banners && !others.empty()) {
        const auto drawn = others.begin() + Random::Range(0, static_cast<int>(others.size()));
        chosen.push_back(*drawn);
        others.erase(drawn);
    }
    // Matters when banners is zero or negative: title 0 may have been taken before any count was
    // checked.
    chosen.resize(std::min<std::size_t>(chosen.size(), std::max(banners, 0)));
    return chosen;
}

void OrvikCrossPromo::OnCreated() {
    CrossPromotionState::SuccessGamesEvent().Add(this, &OrvikCrossPromo::Show);
}

void OrvikCrossPromo::OnDestroyed() {
    CrossPromotionState::SuccessGamesEvent().RemoveAllOf(this);
}

void OrvikCrossPromo::OnActivated() {
    if (gameName.empty()) {
        Log::Error("The banners of promoted titles have no game name");
    }
    Show(CrossPromotionState::games());
}

void OrvikCrossPromo::Show(const List<OrvikGame>* titles) {
    const std::vector<int> chosen = titles ? Choose(*titles, gameName, banners.Count()) : std::vector<int>{};
    // Both lists are reset to the number of banners, so a hidden banner has an empty name and its
    // clicks are ignored.
    gameNames.assign(banners.size(), "");
    links.assign(banners.size(), "");
    for (int banner = 0; banner < banners.Count(); ++banner) {
        const bool shown = banner < static_cast<int>(chosen.size());
        if (!banners[banner]) {
            continue;
        }
        banners[banner]->SetActive(shown);
        if (!shown) {
            continue;
        }
        const OrvikGame& title = (*titles)[chosen[banner]];
        gameNames[banner] = title.name;
        links[banner] = title.androidLink;
        if (names.HasIndex(banner) && names[banner]) {
            names[banner]->SetText(title.name);
        }
        if (pictures.HasIndex(banner)) {
            OrvikCrossActions::SetPicture(title.crossPromo, pictures[banner]);
        }
    }
}

void OrvikCrossPromo::ClickBannerPromo(int banner) const {
    // The check on gameNames covers links too, since Show gives both the same size.
    if (banner < 0 || banner >= static_cast<int>(gameNames.size()) || gameNames[banner].empty()) {
        return;
    }
    Zandoro::ZDAnalytics::SendDirectly("Banner Promo Click", {{"Game Name", gameNames[banner]}});
    if (!links[banner].empty()) {
        Platform::Device::Current().OpenAddress(links[banner]);
    }
}

void OrvikCrossPromoOpener::Describe(Type<OrvikCrossPromoOpener>& type) {
    type.Field("gameName", &OrvikCrossPromoOpener::gameName);
}

// The subscription lasts until destruction, not just while the object is active, because Follow is
// also what shows a hidden object again.
void OrvikCrossPromoOpener::OnCreated() {
    CrossPromotionState::SuccessGamesEvent().Add(this, &OrvikCrossPromoOpener::Follow);
}

void OrvikCrossPromoOpener::OnStarted() {
    Follow(CrossPromotionState::games());
}

void OrvikCrossPromoOpener::OnDestroyed() {
    CrossPromotionState::SuccessGamesEvent().RemoveAllOf(this);
}

void OrvikCrossPromoOpener::Follow(const List<OrvikGame>* titles) const {
    // One banner is enough to ask for, as only whether the choice is empty counts.
    Owner().SetActive(titles && !OrvikCrossPromo::Choose(*titles, gameName, 1).empty());
}

} // namespace Kestrune::NetPromo
