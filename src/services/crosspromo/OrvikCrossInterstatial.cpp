/*
 * Picks one promoted title out of the list that the games event delivers, fetches its picture and
 * opens a full-screen panel for it. OnGames starts two things that run side by side: the download,
 * and the Showing routine that waits for it. They meet only through hasBeenLoaded and title, so
 * whatever puts a picture on the background must go through ShowPicture. Each downloaded picture
 * is also stored in Preferences, and PictureFailed falls back on that copy. Clicks and showings
 * are reported to analytics under the title's name.
 */
#include "services/crosspromo/OrvikCrossInterstatial.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/web/HttpRequestCore.h"
#include "tutorial/ZDTutorialManager.h"

namespace Kestrune::NetPromo {
namespace {

using namespace Engine;
using Http::HttpRequestCore;

// One draw and up to ten repeats.
constexpr int draws = 11;
// The routine looks 51 times, 0.2 seconds apart, so it gives a picture about 10.2 seconds after
// the logo time before it gives up.
constexpr int checks = 51;
constexpr double checkSeconds = 0.2;

// Returns a position in titles, not in indices. The loop stops at the first title with another
// name; when all eleven draws hit the game itself, the last one is returned all the same. With
// indices {0, 3} and title 0 being the game, a draw of 0 is repeated and a draw of 3 ends the
// loop.
std::optional<int> Draw(const std::vector<int>& indices, const List<OrvikGame>& titles, std::string_view gameName) {
    if (indices.empty()) {
        return std::nullopt;
    }
    int drawn = 0;
    for (int draw = 0; draw < draws; ++draw) {
        drawn = indices[Random::Range(0, static_cast<int>(indices.size()))];
        if (titles[drawn].name != gameName) {
            break;
        }
    }
    return drawn;
}

} // namespace

void OrvikCrossInterstatial::Describe(Type<OrvikCrossInterstatial>& type) {
    using Interstitial = OrvikCrossInterstatial;
    type.Field("gameName", &Interstitial::gameName)
        .Field("tutorialFinishedPrefKey", &Interstitial::tutorialFinishedPrefKey)
        .Field("background", &Interstitial::background)
        .Field("uiGO", &Interstitial::uiGO)
        .Field("loadingTimeLogo", &Interstitial::loadingTimeLogo)
        .State("hasBeenLoaded", &Interstitial::hasBeenLoaded)
        .State("usingMemory", &Interstitial::usingMemory)
        .Method("ClickPromo", &Interstitial::ClickPromo)
        .Method("Close", &Interstitial::Close);
}

// For example, when the game is title 0, featured is {0} and promoted is {0, 2}, the featured list
// is passed over, promoted shrinks to {2} and the result is 2. With featured {0, 1} the draw is
// made among the featured ones and the promoted ones are not looked at.
std::optional<int> OrvikCrossInterstatial::Choose(const List<OrvikGame>& titles, std::string_view gameName) {
    std::vector<int> featured;
    std::vector<int> promoted;
    for (int index = 0; index < titles.Count(); ++index) {
        if (titles[index].IsFeatured()) {
            featured.push_back(index);
        }
        if (titles[index].IsPromoted()) {
            promoted.push_back(index);
        }
    }
    // The game itself alone among the featured ones would be shown to its own players: the promoted ones serve then.
    const bool onlyItself = featured.size() == 1 && titles[featured.front()].name == gameName;
    if (!featured.empty() && !onlyItself) {
        return Draw(featured, titles, gameName);
    }
    // Removing the game here means that Draw never has to repeat for this list, and that an empty
    // remainder comes back as no choice.
    std::erase_if(promoted, [&](int index) { return titles[index].name == gameName; });
    return Draw(promoted, titles, gameName);
}

void OrvikCrossInterstatial::OnCreated() {
    if (gameName.empty()) {
        Log::Error("The cross-promotion interstitial has no gameName");
        return;
    }
    // Without both settings the component never subscribes, so no title is chosen and no panel
    // opens.
    if (tutorialFinishedPrefKey.empty()) {
        Log::Error("The cross-promotion interstitial has no tutorialFinishedPrefKey");
        return;
    }
    configured = true;
    uiGO->SetActive(false);
    CrossPromotionState::SuccessGamesEvent().Add(this, &OrvikCrossInterstatial::OnGames);
}

void OrvikCrossInterstatial::OnDestroyed() {
    CrossPromotionState::SuccessGamesEvent().RemoveAllOf(this);
}

void OrvikCrossInterstatial::OnGames(const List<OrvikGame>* titles) {
    Log::Info("OnGames Ready");
    if (!titles) {
        return;
    }
    const std::optional<int> chosen = Choose(*titles, gameName);
    if (!chosen) {
        return;
    }
    // The title is copied, so later clicks and the waiting routine do not depend on the event's
    // list.
    title = (*titles)[*chosen];
    if (!usingMemory) {
        DownloadPicture(title->intersitial);
    }
    // Shown to a player who has finished learning the game, once a run.
    if (Zandoro::ZDTutorialManager::isTutorialFinished() && !std::exchange(showing, true)) {
        StartRoutine(Showing());
    }
}

void OrvikCrossInterstatial::DownloadPicture(const std::string& address) {
    // Cleared before the request so that Showing waits for the new picture and does not open on an
    // earlier one.
    hasBeenLoaded = false;
    const std::string lower = Text::ToLower(address);
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    if (!web || !(lower.starts_with("http://") || lower.starts_with("https://"))) {
        PictureFailed();
        return;
    }
    web->HTTPGET(address, {this, [this](const Platform::Web::Reply& reply) {
                               std::optional<Bitmap> picture;
                               if (!reply.IsNetworkError() && !reply.IsHttpError()) {
                                   picture = ImageFiles::Decode(reply.text);
                               }
                               if (!picture) {
                                   PictureFailed();
                                   return;
                               }
                               // Preferences hold strings, so the PNG bytes are kept as Base64;
                               // PictureFailed undoes the two steps in reverse order. It must come
                               // before ShowPicture, which takes the bitmap away by move.
                               Preferences::SetString(pictureKey, Text::ToBase64(ImageFiles::EncodePng(*picture)));
                               ShowPicture(std::move(*picture));
                               usingMemory = false;
                           }});
}

void OrvikCrossInterstatial::PictureFailed() {
    Log::Info("No internet conection or couldn't download the image");
    const std::optional<std::string> kept = Text::FromBase64(Preferences::GetString(pictureKey));
    // With no kept picture that decodes, hasBeenLoaded stays false and the panel does not open for
    // this title.
    if (std::optional<Bitmap> picture = kept ? ImageFiles::Decode(*kept) : std::nullopt) {
        ShowPicture(std::move(*picture));
        usingMemory = true;
    }
}

void OrvikCrossInterstatial::ShowPicture(Bitmap picture) {
    background->SetSprite(Sprite::FromBitmap(std::move(picture)));
    background->SetEnabled(true);
    hasBeenLoaded = true;
}

// Looks before it waits, so a picture that arrived during the logo time is shown at once. The
// showing is reported only when the panel really opens.
Routine OrvikCrossInterstatial::Showing() {
    co_await RealSeconds(loadingTimeLogo);
    for (int check = 0; check < checks && !cancelLoad; ++check) {
        if (hasBeenLoaded && title) {
            uiGO->SetActive(true);
            ShowCrossPromo(title->name);
            co_return;
        }
        co_await RealSeconds(checkSeconds);
    }
}

void OrvikCrossInterstatial::ClickPromo() const {
    if (!title) {
        return;
    }
    ClickCrossPromo(title->name);
    // A desktop is no phone: the other store page, or the phone's when there is none.
    const std::string& link = title->iOSLink.empty() ? title->androidLink : title->iOSLink;
    if (!link.empty()) {
        Platform::Device::Current().OpenAddress(link);
    }
}

void OrvikCrossInterstatial::ClickBanner(const std::string& name) const {
    ClickCrossPromo(name);
}

void OrvikCrossInterstatial::Close() const {
    uiGO->SetActive(false);
}

void OrvikCrossInterstatial::ShowCrossPromo(const std::string& name) {
    Zandoro::ZDAnalytics::SendDirectly("Cross Promo Show", {{"Game Name", name}});
}

void OrvikCrossInterstatial::ClickCrossPromo(const std::string& name) {
    Zandoro::ZDAnalytics::SendDirectly("Cross Promo Click", {{"Game Name", name}});
}

} // namespace Kestrune::NetPromo
