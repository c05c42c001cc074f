#pragma once

#include "economy/CurrencyType.h"
#include "framework/save/PersistentVariable.h"
#include "services/store/IAPProduct.h"
#include "shell/popups/ModalWithClosePopup.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandoro {

class IAP_EditorHelper;
class ZDSingleIAPController;

/// One row of free money for a video. Its videos are counted per cycle of the shop's reload time.
struct AdData {
    static void Describe(Engine::Type<AdData>& type);

    int AdsAmount() const { return AdsAmountString.Value(); }
    /// What the row gives, as its label shows it.
    std::string RewardText() const;
    void SetAdsAmount(int value) const { AdsAmountString.SetValue(value); }

    int index = 0;
    int adFreeReward = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    int topAdsAmount = 0;
    std::string placementName;
    Engine::Ref<Engine::Label> adsTriesText;
    Engine::Ref<Engine::Label> adRewardText;
    Engine::Ref<Engine::Object> coinIcon;
    /// How the row says what it gives, `{0}` being the amount, as a row that pays two currencies must; without one
    /// the amount stands alone beside the icon.
    std::string rewardTextKey;
    /// The videos left in this cycle.
    PersistentVariable<int> AdsAmountString;
};

/// What one tile sells. It grants both amounts, whatever its type shows.
struct ZDRewardData {
    static void Describe(Engine::Type<ZDRewardData>& type);

    CurrencyType currencyType = CurrencyType::Coins;
    int rewardAmountCoins = 0;
    int rewardAmountCash = 0;
    Engine::Ref<ZDSingleIAPController> controller;
    Engine::Ref<IAP_EditorHelper> iapHelper;
};

/// The currency shop: packs for money, the week's deals, free money for videos and the offerwall. It grants a paid
/// purchase by the tile of its product, whether or not that tile is on show.
class ZandoroIAPController final : public ModalWithClosePopup {
public:
    static constexpr double reloadMinutes = 60;

    static void Describe(Engine::Type<ZandoroIAPController>& type);

    /// The localized text, wrapped in the tags in order: "<b><i>text</i></b>".
    static void SetCaptionAndEffectsToText(Engine::Label& label, std::string_view key,
                                           const std::vector<std::string>& tags);

    void AwardPurchase(const ZDRewardData& data) const;
    void OnPurchaseFail(IAP_Product product);
    void EnableDeal(int deal);
    void DisableDeal(int deal);
    void FirstPurchaseAnalityc(IAP_Product product);
    void IAPAnalytic(IAP_Product /*product*/) {}
    void OpenOfferwall();
    void TryShowAd(int row);
    /// Opened because a purchase came up short: until it closes, the shop says by how much, above its free money.
    void ShowShortfall(CurrencyType currency, int missing);

    Engine::DateTime AdsReloadTime() const;
    void SetAdsReloadTime(Engine::DateTime value) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void SettleAdCycle() const;
    void ConfigureTiles();
    void ShowDeals() const;
    void RefreshAdRows();
    void ShowTries(const AdData& row) const;
    void GrantPending();
    void OnAdWatched(int row, bool completed);
    void SetAdButtonsInteractable(bool on) const;
    void ShowShortfallNote() const;
    /// A row whose videos are spent rests until the cycle's reload date, and its button says so by greying.
    bool Resting(int row) const;
    Engine::Routine WaitForVideo();
    Engine::Routine CountDown(int row);

    Engine::Ref<Engine::Object> screenLoader;
    Engine::List<ZDRewardData> rewardsToConfig;
    Engine::List<PersistentVariable<bool>> specialDealVariables;
    Engine::List<Engine::Ref<Engine::Object>> specialDealObjects;
    Engine::List<AdData> adData;
    Engine::List<Engine::Ref<Engine::Button>> adButtons;
    PersistentVariable<Engine::DateTime> AdsReloadTimeString;
    /// The heading of the free money, which the note of a shortfall takes the place of.
    Engine::Ref<Engine::Object> freeHeading;
    Engine::Ref<Engine::Label> shortfallText;
    CurrencyType shortCurrency = CurrencyType::None;
    int shortBy = 0;

    std::vector<bool> listening;
    std::vector<Engine::RoutineHandle> countdowns;
    Engine::RoutineHandle waitingForVideo;
};

} // namespace Zandoro
