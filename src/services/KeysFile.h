#pragma once

#include "engine/assets/Settings.h"

namespace Zandoro {

/// One of the keys, tokens and addresses that come with our accounts. It is a setting, and its value is never logged.
struct AccountKey {
    /// Without its group: "FTUE_Android".
    std::string_view Name() const { return setting.substr(setting.find('.') + 1); }
    const std::string& Value() const { return Engine::Settings::Get(setting); }

    std::string_view setting;
};

} // namespace Zandoro

/// The tokens of the attribution events. The game sends the Android ones on every platform.
namespace AttributionKeys::KeysFile {

constexpr Zandoro::AccountKey ItemPurchase_Android{"attribution.ItemPurchase_Android"};
constexpr Zandoro::AccountKey Level_Android{"attribution.Level_Android"};
constexpr Zandoro::AccountKey IAP_Fail_Android{"attribution.IAP_Fail_Android"};
constexpr Zandoro::AccountKey IAP_Purchase_Android{"attribution.IAP_Purchase_Android"};
constexpr Zandoro::AccountKey Offerwall_AD_Android{"attribution.Offerwall_AD_Android"};
constexpr Zandoro::AccountKey Rewarded_AD_Android{"attribution.Rewarded_AD_Android"};
constexpr Zandoro::AccountKey FTUE_Android{"attribution.FTUE_Android"};
constexpr Zandoro::AccountKey Tutorial_Completed_Android{"attribution.Tutorial_Completed_Android"};
constexpr Zandoro::AccountKey Interstitial_Android{"attribution.Interstitial_Android"};
constexpr Zandoro::AccountKey Ad_Revenue_Android{"attribution.Ad_Revenue_Android"};
constexpr Zandoro::AccountKey SessionSecond_Android{"attribution.SessionSecond_Android"};
constexpr Zandoro::AccountKey SessionFourth_Android{"attribution.SessionFourth_Android"};
constexpr Zandoro::AccountKey SessionEight_Android{"attribution.SessionEight_Android"};

} // namespace AttributionKeys::KeysFile

namespace Kestrune::ZovodUzevodivo::KeysFile {

constexpr Zandoro::AccountKey ApplicationIdentifier{"project.ApplicationIdentifier"};
constexpr Zandoro::AccountKey DefaultShareText{"project.DefaultShareText"};
constexpr Zandoro::AccountKey Mediation_AndroidNormal{"project.Mediation_AndroidNormal"};
constexpr Zandoro::AccountKey Offerwall_Key{"project.Offerwall_Key"};

} // namespace Kestrune::ZovodUzevodivo::KeysFile
