#include "services/crosspromo/CrossPromotionState.h"

#include "engine/assets/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"

namespace Kestrune::NetPromo {
namespace {

using namespace Engine;

struct State {
    bool dateLoaded = false;
    std::optional<DateTime> lastUpdated;
    std::optional<List<OrvikGame>> games;
    Event<const List<OrvikGame>*> success;
    Event<const std::string&> failed;
};

RunLocal<State> state;

} // namespace

void OrvikGame::Describe(Type<OrvikGame>& type) {
    type.Field("pk", &OrvikGame::pk)
        .Field("order", &OrvikGame::order)
        .Field("cross_promotion", &OrvikGame::cross_promotion)
        .Field("name", &OrvikGame::name)
        .Field("slug", &OrvikGame::slug)
        .Field("colorBG", &OrvikGame::colorBG)
        .Field("colorFG", &OrvikGame::colorFG)
        .Field("logo", &OrvikGame::logo)
        .Field("storeIcon", &OrvikGame::storeIcon)
        .Field("socialImage", &OrvikGame::socialImage)
        .Field("crossPromo", &OrvikGame::crossPromo)
        .Field("intersitial", &OrvikGame::intersitial)
        .Field("description", &OrvikGame::description)
        .Field("androidLink", &OrvikGame::androidLink)
        .Field("iOSLink", &OrvikGame::iOSLink);
}

void OrvikGames::Describe(Type<OrvikGames>& type) {
    type.Field("games", &OrvikGames::games);
}

namespace CrossPromotionState {

std::string Address() {
    return Settings::Get("hosts.api") + std::string(path);
}

std::optional<DateTime> lastUpdated() {
    if (!state->dateLoaded) {
        state->dateLoaded = true;
        if (Preferences::HasKey(LAST_UPDATED_KEY)) {
            state->lastUpdated = DateTime::Parse(Preferences::GetString(LAST_UPDATED_KEY));
        }
    }
    return state->lastUpdated;
}

void SetLastUpdated(std::optional<DateTime> value) {
    state->dateLoaded = true;
    state->lastUpdated = value;
    if (value) {
        const std::string text = value->ToString(dateFormat);
        Preferences::SetString(LAST_UPDATED_KEY, text);
        Log::Info("Last updated: {}", text);
    }
}

std::optional<OrvikGames> Parse(std::string_view reply) {
    const std::optional<Node> node = Json::Parse(reply);
    const Node* list = node && node->IsMap() ? node->Find("games") : nullptr;
    if (list == nullptr || !list->IsList()) {
        return std::nullopt;
    }
    return Json::FromJson<OrvikGames>(reply);
}

const List<OrvikGame>* games() {
    const std::optional<DateTime> updated = lastUpdated();
    Log::Info("Last updated: {}", updated ? updated->ToString(dateFormat) : "never");
    if (!updated || Clock::Current().Now() - *updated > TimeSpan::FromDays(1)) {
        return nullptr;
    }
    if (!state->games && Preferences::HasKey(JSON_STRING_KEY)) {
        if (std::optional<OrvikGames> cached = Parse(Preferences::GetString(JSON_STRING_KEY))) {
            state->games = std::move(cached->games);
        }
    }
    return state->games ? &*state->games : nullptr;
}

void SuccesfullCall(const std::string& reply) {
    Log::Info("WWW Succes: {} bytes", reply.size());
    std::optional<OrvikGames> parsed = Parse(reply);
    if (!parsed) {
        Log::Warning("The list of titles cannot be read; the last one is kept");
        return;
    }
    Preferences::SetString(JSON_STRING_KEY, reply);
    SetLastUpdated(Clock::Current().Now());
    state->games = std::move(parsed->games);
    state->success.Raise(&*state->games);
}

void FailedCall(const std::string& error) {
    Log::Info("WWW Error: {}", error);
    state->failed.Raise(error);
}

void OnCacheFound() {
    state->success.Raise(games());
}

Event<const List<OrvikGame>*>& SuccessGamesEvent() {
    return state->success;
}

Event<const std::string&>& FailedGameEvent() {
    return state->failed;
}

} // namespace CrossPromotionState

} // namespace Kestrune::NetPromo
