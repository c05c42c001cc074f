/*
 * Runs the shop popup: opening it brings the ad cycle up to date, fills the tiles, deals and ad
 * rows, and then takes up purchases that still wait. The pending event of ToolIAPManager and the
 * success callbacks of the tiles both lead to GrantPending, which looks up the tile of the paid
 * product. The ad rows share one reload date, while each keeps its own count of videos left. Both
 * are persistent, so a cycle carries over from one opening to the next. Routines show the
 * countdown, refill the counts and wait for a video to become available.
 */
#include "services/store/ZandoroIAPController.h"

#include "dialogue/localization/Localization.h"
#include "economy/CurrencyController.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/NTimeManager.h"
#include "framework/Orvik.h"
#include "restaurant/ZDGameManager.h"
#include "services/ads/OfferwallStart.h"
#include "services/ads/ToolAdsManager.h"
#include "services/store/IAP_EditorHelper.h"
#include "services/store/ToolIAPManager.h"
#include "services/store/ZDSingleIAPController.h"
#include "shell/camera/CameraMovementController.h"
#include "shell/hud/MainHudController.h"
#include "shell/hud/ParticleController.h"
#include "shell/popups/PopupNavigationController.h"

#include <fmt/format.h>

namespace Zandoro {
namespace {

using namespace Engine;

constexpr int adParticles = 15;
constexpr double videoCheckSeconds = 0.5;

DateTime Now() {
    return NTimeManager::CurrentTime();
}

// One particle per `divisor` units, held between 5 and 15: with a divisor of 10, an amount of 30
// gives 3 and is raised to 5, 120 gives 12, and 1000 gives 100 and is cut to 15.
int Particles(int amount, int divisor) {
    constexpr int fewest = 5;
    constexpr int most = 15;
    return std::clamp(amount / divisor, fewest, most);
}

// Without an ads manager this is false, so the video buttons stay grey and TryShowAd stops early.
bool VideoReady() {
    const Ref<ToolAdsManager> ads = Orvik::Ads();
    return ads && ads->IsAdAvaible();
}

// Days are left out, which suits the ad countdown: the reload date is set 60 minutes ahead, so the
// clock starts at 01:00:00 at most.
std::string Clock(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace

void AdData::Describe(Type<AdData>& type) {
    type.Field("index", &AdData::index)
        .Field("adFreeReward", &AdData::adFreeReward)
        .Field("currencyType", &AdData::currencyType)
        .Field("topAdsAmount", &AdData::topAdsAmount)
        .Field("placementName", &AdData::placementName)
        .Field("adsTriesText", &AdData::adsTriesText)
        .Field("adRewardText", &AdData::adRewardText)
        .Field("coinIcon", &AdData::coinIcon)
        .Field("rewardTextKey", &AdData::rewardTextKey, Localization::textKey)
        .Field("AdsAmountString", &AdData::AdsAmountString);
}

std::string AdData::RewardText() const {
    const std::string amount = CurrencyController::Format(adFreeReward);
    return rewardTextKey.empty() ? amount : Localization::GetFormat(rewardTextKey, amount);
}

void ZDRewardData::Describe(Type<ZDRewardData>& type) {
    type.Field("currencyType", &ZDRewardData::currencyType)
        .Field("rewardAmountCoins", &ZDRewardData::rewardAmountCoins)
        .Field("rewardAmountCash", &ZDRewardData::rewardAmountCash)
        .Field("controller", &ZDRewardData::controller)
        .Field("iapHelper", &ZDRewardData::iapHelper);
}

void ZandoroIAPController::Describe(Type<ZandoroIAPController>& type) {
    type.Base<ModalWithClosePopup>()
        .Field("screenLoader", &ZandoroIAPController::screenLoader)
        .Field("rewardsToConfig", &ZandoroIAPController::rewardsToConfig)
        .Field("specialDealVariables", &ZandoroIAPController::specialDealVariables)
        .Field("specialDealObjects", &ZandoroIAPController::specialDealObjects)
        .Field("adData", &ZandoroIAPController::adData)
        .Field("adButtons", &ZandoroIAPController::adButtons)
        .Field("freeHeading", &ZandoroIAPController::freeHeading)
        .Field("shortfallText", &ZandoroIAPController::shortfallText)
        .Field("AdsReloadTimeString", &ZandoroIAPController::AdsReloadTimeString)
        .Method("EnableDeal", &ZandoroIAPController::EnableDeal)
        .Method("DisableDeal", &ZandoroIAPController::DisableDeal)
        .Method("FirstPurchaseAnalityc", &ZandoroIAPController::FirstPurchaseAnalityc)
        .Method("IAPAnalytic", &ZandoroIAPController::IAPAnalytic)
        .Method("OnPurchaseFail", &ZandoroIAPController::OnPurchaseFail)
        .Method("OpenOfferwall", &ZandoroIAPController::OpenOfferwall)
        .Method("TryShowAd", &ZandoroIAPController::TryShowAd);
}

void ZandoroIAPController::SetCaptionAndEffectsToText(Label& label, std::string_view key,
                                                      const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) {
        text += "<" + tag + ">";
    }
    text += Localization::Get(key);
    // Closed in reverse so that the tags nest: the one opened last is closed first. An empty list
    // leaves the bare text.
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
        text += "</" + *tag + ">";
    }
    label.SetText(text);
}

DateTime ZandoroIAPController::AdsReloadTime() const {
    return AdsReloadTimeString.Value();
}

void ZandoroIAPController::SetAdsReloadTime(DateTime value) const {
    AdsReloadTimeString.SetValue(value);
}

void ZandoroIAPController::OnActivated() {
    ModalWithClosePopup::OnActivated();
    // Comes before RefreshAdRows, which decides between reward and countdown by the date and the
    // counts that this settles.
    SettleAdCycle();
    if (const Ref<MainHudController> hud = ZDGameManager::MainHud()) {
        hud->HideArrows(CameraMovementController::CameraPoints::All);
    }
    ConfigureTiles();
    ShowDeals();
    RefreshAdRows();
    ShowShortfallNote();
    if (const Ref<ToolIAPManager> iap = Orvik::IAP()) {
        iap->onPurchasePending.AddOnce(this, &ZandoroIAPController::GrantPending);
    }
    // Picks up what was paid while nobody listened. The event is subscribed to first, so a
    // purchase that completes later is heard as well.
    GrantPending();
}

void ZandoroIAPController::OnDeactivated() {
    ModalWithClosePopup::OnDeactivated();
    // The next opening is the player's own, unless a purchase comes up short again.
    shortCurrency = CurrencyType::None;
    shortBy = 0;
    ShowShortfallNote();
    if (const Ref<ToolIAPManager> iap = Orvik::IAP()) {
        // This drops the event alone. The callbacks that ConfigureTiles gave to the tiles' helpers
        // stay registered, and `listening` remembers them for the next opening.
        iap->onPurchasePending.RemoveAllOf(this);
    }
    if (const Ref<MainHudController> hud = ZDGameManager::MainHud()) {
        hud->EnableInteraction(true);
        hud->ShowCurrentArrows();
    }
}

void ZandoroIAPController::ConfigureTiles() {
    // Resizing keeps the flags already set. This method runs at each opening, and without the
    // flags a helper would gain another pair of callbacks every time.
    listening.resize(rewardsToConfig.size(), false);
    for (std::size_t tile = 0; tile < rewardsToConfig.size(); ++tile) {
        const ZDRewardData& data = rewardsToConfig[tile];
        if (data.controller) {
            const std::string coins = CurrencyController::Format(data.rewardAmountCoins);
            const std::string cash = CurrencyController::Format(data.rewardAmountCash);
            switch (data.currencyType) {
            case CurrencyType::Coins:
                data.controller->Configure({coins});
                break;
            case CurrencyType::Cash:
                data.controller->Configure({cash});
                break;
            // Coins take the first label and cash the second, so the tile's labels have to be laid
            // out in that order.
            case CurrencyType::All:
                data.controller->Configure({coins, cash});
                break;
            case CurrencyType::None:
                break;
            }
        }
        if (data.iapHelper && !listening[tile]) {
            listening[tile] = true;
            // The grant goes by the product that was paid for, not by the button that was tapped last.
            data.iapHelper->AddOnSuccess(this, [this](IAP_Product) { GrantPending(); });
            // The error path leaves the queue of paid purchases alone; it has just the loader to
            // take down.
            data.iapHelper->AddOnError(this, [this](IAP_Product failed) { OnPurchaseFail(failed); });
        }
    }
}

void ZandoroIAPController::GrantPending() {
    const Ref<ToolIAPManager> iap = Orvik::IAP();
    if (!iap) {
        return;
    }
    // The answer decides what becomes of the purchase: false leaves it waiting in ToolIAPManager
    // for a later call, true lets it be saved and confirmed.
    iap->GrantPending([this](IAP_Product product) {
        const auto tile = std::ranges::find_if(rewardsToConfig, [product](const ZDRewardData& data) {
            return data.iapHelper && data.iapHelper->Product() == product;
        });
        // `none` is refused by itself, because a helper whose product is `none` would otherwise
        // match an identifier that could not be recognized.
        if (product == IAP_Product::none || tile == rewardsToConfig.end()) {
            return false;
        }
        AwardPurchase(*tile);
        return true;
    });
}

void ZandoroIAPController::AwardPurchase(const ZDRewardData& data) const {
    constexpr int coinsPerParticle = 10;
    constexpr int cashPerParticle = 4;
    if (screenLoader) {
        screenLoader->SetActive(false);
    }
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    if (!hud) {
        return;
    }
    // The particles start from the tile, or from the shop itself when the entry has no controller.
    const Object& tile = data.controller ? data.controller->Owner() : Owner();
    const Vec2 origin = ParticleController::transformWorldToCanvas(tile);
    // The amounts decide what is paid, not the currency type, and a zero amount adds nothing. A
    // tile with 120 coins and 40 cash sends 12 particles for the coins and 10 for the cash.
    if (data.rewardAmountCoins > 0) {
        hud->Currency()->AddCurrency(CurrencyType::Coins, data.rewardAmountCoins,
                                     Particles(data.rewardAmountCoins, coinsPerParticle), origin, true, "UI");
    }
    if (data.rewardAmountCash > 0) {
        hud->Currency()->AddCurrency(CurrencyType::Cash, data.rewardAmountCash,
                                     Particles(data.rewardAmountCash, cashPerParticle), origin, true, "UI");
    }
}

void ZandoroIAPController::OnPurchaseFail(IAP_Product /*product*/) {
    if (screenLoader) {
        screenLoader->SetActive(false);
    }
}

void ZandoroIAPController::ShowDeals() const {
    // Everything is hidden first, so an object without a matching variable stays hidden: with two
    // variables and three objects, the third is not reached by the loop below.
    for (const Ref<Object>& deal : specialDealObjects) {
        if (deal) {
            deal->SetActive(false);
        }
    }
    for (std::size_t deal = 0; deal < specialDealVariables.size() && deal < specialDealObjects.size(); ++deal) {
        if (specialDealObjects[deal] && specialDealVariables[deal].Value()) {
            specialDealObjects[deal]->SetActive(true);
        }
    }
}

void ZandoroIAPController::EnableDeal(int deal) {
    if (deal >= 0 && deal < specialDealVariables.Count()) {
        // The flag is stored even where no object sits at this index. ShowDeals reads it at the
        // next opening, so the deal remains on show until DisableDeal clears it.
        specialDealVariables[deal].SetValue(true);
        if (deal < specialDealObjects.Count() && specialDealObjects[deal]) {
            specialDealObjects[deal]->SetActive(true);
        }
    }
}

void ZandoroIAPController::DisableDeal(int deal) {
    if (deal >= 0 && deal < specialDealVariables.Count()) {
        // Clearing the stored flag keeps the deal hidden at later openings; switching off the
        // object takes effect at once.
        specialDealVariables[deal].SetValue(false);
        if (deal < specialDealObjects.Count() && specialDealObjects[deal]) {
            specialDealObjects[deal]->SetActive(false);
        }
    }
}

void ZandoroIAPController::FirstPurchaseAnalityc(IAP_Product /*product*/) {
    if (!Preferences::HasKey("FirstPurchase")) {
        Preferences::SetInt("FirstPurchase", 0);
    }
}

void ZandoroIAPController::OpenOfferwall() {
    const Ref<PopupNavigationController> popups = Orvik::PopUp();
    if (const Ref<OfferwallStart> intro = popups->GetPopup<OfferwallStart>("OfferwallStartPopup")) {
        // Accepting and closing share one callback, and both are set before the intro is
        // presented.
        const Callback<> close(popups.Get(), &PopupNavigationController::PopPresentedNavigationItem);
        intro->SetOnAccept(close);
        intro->SetonClose(close);
        popups->PresentNavigationItem(intro);
    }
}

void ZandoroIAPController::ShowShortfall(CurrencyType currency, int missing) {
    // Nothing missing, or a negative amount, clears the note. The values are kept until the shop
    // closes, so the call works before the opening, when OnActivated shows the note, as well as
    // after it.
    shortCurrency = missing > 0 ? currency : CurrencyType::None;
    shortBy = std::max(missing, 0);
    ShowShortfallNote();
}

void ZandoroIAPController::ShowShortfallNote() const {
    // There are texts for coins and cash alone, so `All` and `None` show no note even with an
    // amount.
    const bool shown = shortBy > 0 && (shortCurrency == CurrencyType::Coins || shortCurrency == CurrencyType::Cash);
    if (freeHeading) {
        freeHeading->SetActive(!shown);
    }
    if (!shortfallText) {
        return;
    }
    shortfallText->Owner().SetActive(shown);
    if (shown) {
        const std::string_view key = shortCurrency == CurrencyType::Coins ? "Store_ShortCoins" : "Store_ShortCash";
        shortfallText->SetText(Localization::GetFormat(key, CurrencyController::Format(shortBy)));
    }
}

// The rows of free money.

void ZandoroIAPController::SettleAdCycle() const {
    const DateTime now = Now();
    // The minimum date stands for a cycle that has not begun. The first one starts here and leaves
    // the counts as they are.
    if (AdsReloadTime() == DateTime::Min()) {
        SetAdsReloadTime(now.AddMinutes(reloadMinutes));
    } else if (AdsReloadTime() < now) {
        // One refill covers any number of missed cycles: after three hours away, the rows are full
        // once and the next reload is 60 minutes from now, not from the old date.
        for (const AdData& row : adData) {
            row.SetAdsAmount(row.topAdsAmount);
        }
        SetAdsReloadTime(now.AddMinutes(reloadMinutes));
    }
}

void ZandoroIAPController::RefreshAdRows() {
    countdowns.resize(adData.size());
    for (int row = 0; row < adData.Count(); ++row) {
        const AdData& data = adData[row];
        // A row shows its reward while it has videos left or the date has passed; otherwise it
        // counts down.
        if (AdsReloadTime() < Now() || data.AdsAmount() > 0) {
            if (data.AdsAmount() <= 0) {
                data.SetAdsAmount(data.topAdsAmount);
            }
            if (data.adRewardText) {
                data.adRewardText->SetText(data.RewardText());
            }
        } else if (!countdowns[row].IsRunning()) {
            // Started just when no countdown of this row is running, since two would write to the
            // same label.
            countdowns[row] = StartRoutine(CountDown(row));
        }
        ShowTries(data);
    }
    // An earlier wait is stopped before the new decision, so that one routine at most polls for a
    // video.
    waitingForVideo.Stop();
    if (VideoReady()) {
        SetAdButtonsInteractable(true);
    } else {
        SetAdButtonsInteractable(false);
        waitingForVideo = StartRoutine(WaitForVideo());
    }
}

void ZandoroIAPController::ShowTries(const AdData& row) const {
    if (row.adsTriesText) {
        // A count below zero is shown as 0, so a row of five reads from "5/5" down to "0/5".
        row.adsTriesText->SetText(fmt::format("{}/{}", std::max(row.AdsAmount(), 0), row.topAdsAmount));
    }
}

void ZandoroIAPController::SetAdButtonsInteractable(bool on) const {
    for (int row = 0; row < adButtons.Count(); ++row) {
        if (const Ref<Button>& button = adButtons[row]) {
            // Switching the buttons on still leaves a resting row grey, so callers can pass the
            // state of the video alone.
            button->SetInteractable(on && !Resting(row));
        }
    }
}

bool ZandoroIAPController::Resting(int row) const {
    // Buttons are matched to rows by index, and one beyond the rows does not rest. Once the date
    // has passed a row stops resting, even before its count is refilled.
    return row < adData.Count() && adData[row].AdsAmount() <= 0 && AdsReloadTime() > Now();
}

Routine ZandoroIAPController::WaitForVideo() {
    // Checked before the first pause, so a video that is ready by now enables the buttons without
    // the half second of delay.
    while (!VideoReady()) {
        co_await Seconds(videoCheckSeconds);
    }
    SetAdButtonsInteractable(true);
}

void ZandoroIAPController::TryShowAd(int row) {
    // Checked again at the tap, as a video may have gone since the buttons were enabled. A true
    // VideoReady also means that the ads manager used below exists.
    if (row < 0 || row >= adData.Count() || adData[row].AdsAmount() <= 0 || !VideoReady()) {
        return;
    }
    // The count is not touched yet; OnAdWatched takes one off when the video has been watched to
    // its end.
    Orvik::Ads()->ShowVideoAd(
        {this, [this, row](const PlacementReward&, bool completed) { OnAdWatched(row, completed); }},
        adData[row].placementName);
}

void ZandoroIAPController::OnAdWatched(int row, bool completed) {
    if (!completed) {
        return;
    }
    const AdData& data = adData[row];
    data.SetAdsAmount(data.AdsAmount() - 1);
    ShowTries(data);
    if (data.AdsAmount() < 1) {
        // The date may have passed while the shop stayed open, and a countdown to it would end at
        // once, so a new hour starts. A date still ahead is kept: a row spent 20 minutes into the
        // cycle waits the other 40.
        if (AdsReloadTime() < Now()) {
            SetAdsReloadTime(Now().AddMinutes(reloadMinutes));
        }
        // Makes the index valid whether or not RefreshAdRows has sized the list for these rows.
        countdowns.resize(adData.size());
        // The old routine has to stop before its handle is replaced, or it would go on writing to
        // the label.
        countdowns[row].Stop();
        countdowns[row] = StartRoutine(CountDown(row));
        // Greys the button of the row just spent, while rows with videos left follow the state of
        // the video.
        SetAdButtonsInteractable(VideoReady());
    }
    const Ref<MainHudController> hud = ZDGameManager::MainHud();
    if (!hud) {
        return;
    }
    const Vec2 origin = data.adsTriesText ? ParticleController::transformWorldToCanvas(data.adsTriesText->Owner())
                                          : ParticleController::transformWorldToCanvas(Owner());
    switch (data.currencyType) {
    case CurrencyType::Coins:
        hud->Currency()->AddCurrency(CurrencyType::Coins, data.adFreeReward, adParticles, origin, true, "UI");
        break;
    case CurrencyType::Cash:
        hud->Currency()->AddCurrency(CurrencyType::Cash, data.adFreeReward, adParticles, origin, true, "UI");
        break;
    case CurrencyType::All:
        // The full amount is paid in both currencies: a reward of 50 gives 50 cash and 50 coins,
        // not a split.
        hud->Currency()->AddCurrency(CurrencyType::Cash, data.adFreeReward, adParticles, origin, true, "UI");
        hud->Currency()->AddCurrency(CurrencyType::Coins, data.adFreeReward, adParticles, origin, true, "UI");
        break;
    case CurrencyType::None:
        break;
    }
}

Routine ZandoroIAPController::CountDown(int row) {
    // The reference is held across the pauses below, so `adData` must not be resized while a
    // countdown runs.
    const AdData& data = adData[row];
    // The date is read anew each second, so moving it also moves the end of a running countdown.
    while (AdsReloadTime() > Now()) {
        if (data.adRewardText) {
            data.adRewardText->SetAlignment(TextAlignment::Center);
            // The clock borrows the label of the reward, centred and without the icon; the steps
            // after the loop put text, alignment and icon back.
            data.adRewardText->SetText(Clock(AdsReloadTime() - Now()));
        }
        if (data.coinIcon) {
            data.coinIcon->SetActive(false);
        }
        co_await Seconds(1);
    }
    if (data.adRewardText) {
        data.adRewardText->SetAlignment(TextAlignment::Left);
        data.adRewardText->SetText(data.RewardText());
    }
    if (data.coinIcon) {
        data.coinIcon->SetActive(true);
    }
    // The cycle is shared, so the end of one countdown refills every row, not just its own. The
    // date stays in the past; the next spent row or the next opening sets a new one.
    for (const AdData& each : adData) {
        each.SetAdsAmount(each.topAdsAmount);
        ShowTries(each);
    }
    // Comes after the refill, when no row rests any more, so the buttons that were grey can return
    // if a video is ready.
    SetAdButtonsInteractable(VideoReady());
}

} // namespace Zandoro
