#include "services/crosspromo/OrvikCrossActions.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/OrvikCrossInterstatial.h"
#include "services/web/HttpRequestCore.h"

namespace Kestrune::NetPromo {
namespace {

using namespace Engine;
using Http::HttpRequestCore;

RunLocal<Ref<OrvikCrossActions>> instance;
constexpr double cacheDelay = 0.2;
constexpr std::string_view artFolder = "Art/";

} // namespace

void OrvikCrossActions::Describe(Type<OrvikCrossActions>& type) {
    type.Field("downloadOnEnable", &OrvikCrossActions::downloadOnEnable)
        .Field("interstitial", &OrvikCrossActions::interstitial)
        .State("GameName", &OrvikCrossActions::GameName);
}

Ref<OrvikCrossActions> OrvikCrossActions::Instance() {
    return Scenes::FindCached(*instance);
}

void OrvikCrossActions::OnCreated() {
    if (!downloadOnEnable || CrossPromotionState::games() != nullptr) {
        StartRoutine(AnnounceCache());
    } else {
        GetGames();
    }
}

Routine OrvikCrossActions::AnnounceCache() {
    co_await Seconds(cacheDelay);
    CrossPromotionState::OnCacheFound();
}

void OrvikCrossActions::GetGames() const {
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    if (!web) {
        return;
    }
    web->HTTPPOST(CrossPromotionState::Address(), Http::Form{},
                  {web.Get(), [](const Platform::Web::Reply& reply) {
                       if (reply.IsNetworkError() || reply.IsHttpError()) {
                           CrossPromotionState::FailedCall(reply.error.empty() ? std::to_string(reply.status)
                                                                               : reply.error);
                       } else {
                           CrossPromotionState::SuccesfullCall(reply.text);
                       }
                   }});
}

std::string OrvikCrossActions::GameName() const {
    if (!interstitial) {
        Log::Warning("CrossInstertitial was not Assigned.");
        return {};
    }
    return interstitial->GameName();
}

void OrvikCrossActions::SetPicture(const std::string& address, const Ref<Image>& image) {
    if (!image) {
        return;
    }
    if (address.starts_with(artFolder)) {
        // A picture that the game carries; only art is looked up, never anything that builds objects.
        if (const Ref<Sprite> sprite = Assets::Load<Sprite>(address)) {
            image->SetSprite(sprite);
            image->SetEnabled(true);
        } else {
            Log::Warning("The game has no picture {}", address);
        }
        return;
    }
    const std::string lower = Text::ToLower(address);
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    if (!web || !(lower.starts_with("http://") || lower.starts_with("https://"))) {
        return;
    }
    web->HTTPGET(address, {web.Get(), [image](const Platform::Web::Reply& reply) {
                               if (!image || reply.IsNetworkError() || reply.IsHttpError()) {
                                   return;
                               }
                               if (std::optional<Bitmap> picture = ImageFiles::Decode(reply.text)) {
                                   image->SetSprite(Sprite::FromBitmap(std::move(*picture)));
                                   image->SetEnabled(true);
                               } else {
                                   Log::Warning("A promoted title's picture cannot be read");
                               }
                           }});
}

} // namespace Kestrune::NetPromo
