#include "services/codes/ZandoroPasswordController.h"

#include "devtools/CheatsManager.h"
#include "devtools/cheats/CheatDefinition.h"
#include "devtools/cheats/CheatMethodInvoker.h"
#include "economy/CurrencyController.h"
#include "engine/assets/Settings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "framework/Orvik.h"
#include "framework/save/SaveManager.h"
#include "platform/Device.h"
#include "restaurant/ZDGameManager.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/web/HttpRequestCore.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/PopupNavigationController.h"

namespace Kestrune::Http {
namespace {

using namespace Engine;
using namespace Zandoro;
using ::ZovodUzevodivo::Cheats::CheatDefinition;

constexpr std::string_view notDone = "u.u";
constexpr std::string_view wrongCode = "WRONG CODE!";
constexpr std::string_view ourGame = "zandoro";
constexpr int flyingCoins = 15;

std::string Host(std::string_view setting) {
    return Settings::Get(setting);
}

std::string Lower(const std::string& code) {
    return Text::ToLower(code);
}

/// Whether the request failed, in which case the field says so and nothing is paid.
bool Failed(const Platform::Web::Reply& reply, std::string_view service) {
    if (reply.IsSuccess()) {
        return false;
    }
    Log::Info("The {} did not answer: {}", service,
              reply.IsNetworkError() ? reply.error : std::to_string(reply.status));
    return true;
}

} // namespace

void HttpPasswordRequest::Describe(Type<HttpPasswordRequest>& type) {
    type.Field("_acceptButton", &HttpPasswordRequest::_acceptButton)
        .Field("_inputField", &HttpPasswordRequest::_inputField)
        .Method("OnButtonClick", &HttpPasswordRequest::OnButtonClick);
}

void HttpPasswordRequest::OnCreated() {
    if (_acceptButton) {
        _acceptButton->onClick.Add(this, &HttpPasswordRequest::OnButtonClick);
    }
}

std::string HttpPasswordRequest::FieldText() const {
    return _inputField ? _inputField->Text() : std::string();
}

void HttpPasswordRequest::SetFieldText(const std::string& text) {
    if (_inputField) {
        _inputField->SetTextQuietly(text);
        shownAnswer = text;
    }
}

void HttpPasswordRequest::OnButtonClick() {
    const Ref<HttpRequestCore> web = HttpRequestCore::Instance();
    const std::string code = FieldText();
    if (!web || code.empty() || code == shownAnswer) {
        return;
    }
    const std::string lower = Lower(code);
    // Each reply is handled with the code that was sent, whatever the field holds by then, and also once the
    // settings have closed; the runner owns the handlers so that a closed screen loses no reward.
    const Ref<HttpPasswordRequest> self(this);
    web->HTTPPOST(Host("hosts.api") + "/api/claimV2/",
                  Form{{"uuid", Platform::Device::Current().Identifier()},
                       {"reward", Text::EscapeUrl(lower)},
                       {"gameName", "Tavo"}},
                  {web.Get(), [self, code](const Platform::Web::Reply& reply) {
                       if (self) {
                           self->OnSuccess(reply, code);
                       }
                   }});

    Platform::Web::Field device{"deviceUniqueIdentifier", Platform::Device::Current().Identifier()};
    Form form;
    if (Preferences::GetInt("dUIToServer") == 1) {
        form.push_back(device);
    }
    const Ref<CheatsManager> cheats = Orvik::CheatsManager();
    form.push_back({"key", lower});
    form.push_back({"idGame", std::to_string(cheats ? cheats->IdGame() : 0)});
    form.push_back({"localRedeemCounter", std::to_string(CheatsManager::GetCheatUses(lower))});
    web->HTTPPOST(Host("hosts.service") + "/api/survey/public/Redeem", std::move(form),
                  {web.Get(), [self, lower](const Platform::Web::Reply& reply) {
                       if (self) {
                           self->OnSuccessNew(reply, lower);
                       }
                   }});
}

void HttpPasswordRequest::OnSuccess(const Platform::Web::Reply& reply, const std::string& code) {
    if (Failed(reply, "reward service")) {
        SetFieldText(std::string(notDone));
        return;
    }
    const std::optional<RewardResponse> response = RewardResponseParser::ParseData(reply.text);
    if (response && response->hasBundles) {
        OnSuccessCheat.Raise(*response, code);
    } else {
        OnFailCheat.Raise(response.value_or(RewardResponse{}), code);
    }
}

void HttpPasswordRequest::OnSuccessNew(const Platform::Web::Reply& reply, const std::string& code) {
    if (Failed(reply, "cheat service")) {
        SetFieldText(std::string(notDone));
        return;
    }
    const std::optional<CheatDefinition::CheatResponse> response =
        CheatDefinition::CheatResponseParser::ParseData(reply.text);
    if (!response || response->success != 1 || response->message.empty()) {
        Log::Info("Error");
        return;
    }
    const std::optional<CheatDefinition::cheat> cheat =
        Json::FromJson<CheatDefinition::cheat>(response->message.front().json);
    if (!cheat) {
        Log::Info("Error");
        return;
    }
    Log::Info("Success");
    SaveManager::VariablesAssimilation(cheat->Variables);
    for (const auto& method : cheat->Methods) {
        try {
            ::ZovodUzevodivo::Cheats::CheatMethodInvoker::Invoke(method);
        } catch (const std::exception& error) {
            Log::Warning("A remote cheat stopped: {}", error.what());
            return;
        }
    }
    if (const Ref<CheatsManager> cheats = Orvik::CheatsManager()) {
        cheats->AddCheatUses(code);
    }
}

void PasswordsControllerBase::Describe(Type<PasswordsControllerBase>& type) {
    type.Base<HttpPasswordRequest>().Field("cheats", &PasswordsControllerBase::cheats);
}

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
    const std::string& access = CheatsManager::AccessCode();
    return (!access.empty() && code == access) || cheats.Contains(code);
}

void ZandoroPasswordController::Describe(Type<ZandoroPasswordController>& type) {
    type.Base<PasswordsControllerBase>().Method("SendReward", &ZandoroPasswordController::SendReward);
}

void ZandoroPasswordController::OnCreated() {
    OnSuccessCheat.Add(this, &ZandoroPasswordController::OnRewardSuccess);
    OnFailCheat.Add(this, &ZandoroPasswordController::OnRewardFail);
    if (_acceptButton) {
        _acceptButton->onClick.Add(this, &ZandoroPasswordController::SendReward);
    }
}

bool ZandoroPasswordController::WasUsed(const std::string& code) {
    const std::vector<std::string> used = Text::Split(Preferences::GetString(usedKey), ',');
    return std::ranges::find(used, code) != used.end();
}

void ZandoroPasswordController::SendReward() {
    const std::string code = FieldText();
    // What the field shows of the last answer is no code.
    if (code.empty() || code == shownAnswer) {
        return;
    }
    if (!IsCheat(code)) {
        OnButtonClick();
        return;
    }
    const bool access = code == CheatsManager::AccessCode();
    if (access) {
        OpenCheats();
    }
    // The access code itself never leaves the machine.
    ZDAnalytics::SendDirectly("Cheater", {{"Code", access ? std::string(code.size(), '*') : code}});
}

void ZandoroPasswordController::OpenCheats() const {
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    if (!hud || !popups) {
        return;
    }
    hud->ToggleMenu();
    popups->CloseAll();
    // The game's own cheats; the developer tools' popup is opened by a server's cheat.
    hud->CallModalPopupWithName("Menu_ZDCheats");
}

void ZandoroPasswordController::OnRewardFail(const RewardResponse& /*response*/, const std::string& /*code*/) {
    SetFieldText(std::string(wrongCode));
}

void ZandoroPasswordController::OnRewardFailed(const std::string& /*error*/) {
    SetFieldText(std::string(notDone));
}

void ZandoroPasswordController::OnRewardSuccess(const RewardResponse& response, const std::string& code) {
    // A code with a comma could not be told apart in the stored list, so none is taken.
    if (response.game != ourGame || WasUsed(code) || code.find(',') != std::string::npos) {
        SetFieldText(std::string(notDone));
        return;
    }
    Preferences::SetString(usedKey, Preferences::GetString(usedKey) + code + ",");
    SetFieldText(response.reply);
    // However many bundles come, each currency is paid once, with one flight of coins.
    long long coins = 0;
    long long cash = 0;
    for (const RewardResponseData& bundle : response.bundles) {
        const std::string type = Text::ToUpper(bundle.reward_type);
        const long long quantity = std::max(bundle.quantity, 0);
        coins += type == "COINS" ? quantity : 0;
        cash += type == "GEMS" ? quantity : 0;
    }
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    for (const auto& [currency, amount] :
         {std::pair{CurrencyType::Coins, coins}, std::pair{CurrencyType::Cash, cash}}) {
        if (hud && amount > 0) {
            hud->Currency()->AddCurrency(currency, static_cast<int>(std::min<long long>(amount, INT32_MAX)),
                                         flyingCoins, {0, 0}, false, "Foreground");
            ToolAudioManager::PlayEffect("SFX_Coin_3");
        }
    }
}

} // namespace Kestrune::Http
