#pragma once

#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// Offers and shows the game's ads.
class ToolAdsManager : public OrvikToolManager {};

} // namespace Zandoro
