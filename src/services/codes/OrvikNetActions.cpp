/*
 * Sends a typed code to the claim service and shows the answer in the code field.
 * `OrvikNetInputField` first compares the text with its own words and passes the rest to the
 * shared `OrvikNetActions`, which posts it. The reply comes back through the two events in
 * `NetState`, to which the field subscribes when it is created. A request that ends in a network
 * or HTTP error raises neither event, so the field keeps its text.
 */
#include "services/codes/OrvikNetActions.h"

#include "engine/assets/Settings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextInput.h"
#include "platform/Device.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/crosspromo/OrvikCrossActions.h"
#include "services/web/HttpRequestCore.h"

#include <array>
#include <cctype>

namespace Kestrune::NetPromo {
namespace {

using namespace Engine;
using Kestrune::Http::HttpRequestCore;

constexpr std::string_view ourTitle = "Scamperloo";
/// Words that once reloaded the deals or asked for a test advertisement; now they only tell on the player.
constexpr std::array<std::string_view, 6> cheatWords = {"BakeMOREfiX",        "ReloadSpecialDeal",   "ReloadRoomDeal",
                                                        "ReloadUltimateDeal", "ReloadMoreGamesDeal", "ShowTestAdvert"};

struct State {
    Event<const Reward&> success;
    Event<const std::string&> failed;
    Ref<OrvikNetActions> instance;
};

RunLocal<State> state;

} // namespace

void RewardBundle::Describe(Type<RewardBundle>& type) {
    type.Field("reward_type", &RewardBundle::reward_type).Field("quantity", &RewardBundle::quantity);
}

void Reward::Describe(Type<Reward>& type) {
    type.Field("slug", &Reward::slug)
        .Field("game", &Reward::game)
        .Field("token", &Reward::token)
        .Field("status", &Reward::status)
        .Field("created", &Reward::created)
        .Field("reply", &Reward::reply)
        .Field("bundles", &Reward::bundles);
}

void SecretPassword::Describe(Type<SecretPassword>& type) {
    type.Field("secret", &SecretPassword::secret)
        .Field("roomID", &SecretPassword::roomID)
        .Field("secretID", &SecretPassword::secretID)
        .Field("itemIDs", &SecretPassword::itemIDs)
        .Field("answer", &SecretPassword::answer);
}

Event<const Reward&>& NetState::SuccesfullPromoEvent() {
    return state->success;
}

Event<const std::string&>& NetState::FailedPromoEvent() {
    return state->failed;
}

// Only a JSON object can be a reward: `[]` parses but is no map, so it ends in `FailedCall` just
// as broken text does.
void NetState::SuccesfullCall(const std::string& reply) {
    const std::optional<Node> node = Json::Parse(reply);
    std::optional<Reward> reward = node && node->IsMap() ? Json::FromJson<Reward>(reply) : std::nullopt;
    if (!reward) {
        FailedCall("The answer is no reward");
        return;
    }
    state->success.Raise(*reward);
}

void NetState::FailedCall(const std::string& error) {
    state->failed.Raise(error);
}

std::string NetState::SlugKey(std::string_view text) {
    std::string slug = Text::ToLower(text);
    // The cast is needed because `std::isspace` is undefined for negative values, which a plain
    // `char` may hold. `Free Gems 5` ends up as `freegems5`.
    std::erase_if(slug, [](char each) { return std::isspace(static_cast<unsigned char>(each)) != 0; });
    return slug;
}

void OrvikNetActions::Describe(Type<OrvikNetActions>& /*type*/) {}

Ref<OrvikNetActions> OrvikNetActions::instance() {
    return state->instance;
}

void OrvikNetActions::OnCreated() {
    if (!state->instance) {
        state->instance = Ref<OrvikNetActions>(this);
    }
}

void OrvikNetActions::OnDestroyed() {
    // A duplicate that goes away must not clear the one in use. Once that one is gone, the place
    // stays empty until another is created.
    if (state->instance.Get() == this) {
        state->instance = {};
    }
}

void OrvikNetActions::CallPromoCode(const std::string& code) {
    const Ref<OrvikCrossActions> cross = OrvikCrossActions::Instance();
    const std::string gameName = cross ? cross->GameName() : std::string();
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    // Without a code, a game name or the web object nothing is sent, and the field is not told.
    if (code.empty() || gameName.empty() || !web) {
        return;
    }
    // The handler is static and works only on `NetState`, so it is bound to the web object and not
    // to this component.
    web->HTTPPOST(
        Settings::Get("hosts.claims") + std::string(path),
        Http::Form{{"uuid", Platform::Device::Current().Identifier()}, {"reward", code}, {"gameName", gameName}},
        {web.Get(), &OrvikNetActions::OnPromoLoad});
}

void OrvikNetActions::OnPromoLoad(const Platform::Web::Reply& reply) {
    // This service's errors are not shown.
    if (!reply.IsNetworkError() && !reply.IsHttpError()) {
        NetState::SuccesfullCall(reply.text);
    }
}

void OrvikNetInputField::Describe(Type<OrvikNetInputField>& type) {
    type.Field("secretKeys", &OrvikNetInputField::secretKeys)
        .Field("_inputField", &OrvikNetInputField::_inputField)
        .Method("CallPromoCode", &OrvikNetInputField::CallPromoCode);
}

// Both events are shared, so an answer goes to each listening field and not just to the one that
// sent the code.
void OrvikNetInputField::OnCreated() {
    NetState::SuccesfullPromoEvent().Add(this, &OrvikNetInputField::OnPromoSuccess);
    NetState::FailedPromoEvent().Add(this, &OrvikNetInputField::OnPromoFailed);
}

void OrvikNetInputField::OnActivated() {
    Show({});
}

// Looks on the owner when no input was assigned, and keeps what it finds. The result can still be
// empty, so callers check it.
Ref<TextInput> OrvikNetInputField::Field() {
    if (!_inputField) {
        _inputField = Owner().Get<TextInput>();
    }
    return _inputField;
}

void OrvikNetInputField::Show(const std::string& text) {
    if (const Ref<TextInput> field = Field()) {
        field->SetTextQuietly(text);
    }
}

void OrvikNetInputField::CallPromoCode() {
    const Ref<OrvikNetActions> actions = OrvikNetActions::instance();
    const Ref<TextInput> field = Field();
    if (!actions || !field) {
        return;
    }
    const std::string code = field->Text();
    const std::string lower = Text::ToLower(code);
    // These words are tried first and ignore case. A match is reported with the code as typed, and
    // the field is left as it is.
    if (std::ranges::any_of(secretKeys,
                            [&](const SecretPassword& each) { return Text::ToLower(each.secret) == lower; })) {
        Zandoro::ZDAnalytics::SendDirectly("Secret:_" + code, {});
        return;
    }
    // Case counts here, so `showtestadvert` is not caught and goes on to the service.
    if (std::ranges::find(cheatWords, code) != cheatWords.end()) {
        Zandoro::ZDAnalytics::SendDirectly("Cheater", {{"Code", code}});
        Show("Cheater cheater!");
        return;
    }
    actions->CallPromoCode(code);
}

// The title must match letter for letter; the reply meant for another game is not shown.
void OrvikNetInputField::OnPromoSuccess(const Reward& reward) {
    Show(reward.game != ourTitle ? "Wrong game!" : reward.reply);
}

void OrvikNetInputField::OnPromoFailed(const std::string& /*error*/) {
    Show("u.u");
}

} // namespace Kestrune::NetPromo
