#pragma once

namespace Zandoro {

/// Stores and ad rows use All for "both" and None for "free"; the wallet only tells Coins from the rest.
enum class CurrencyType { Coins, Cash, All, None };

} // namespace Zandoro
