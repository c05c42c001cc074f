#pragma once

#include <string>

namespace Kestrune::CentrilizedManager {

/// What a rewarded video was worth, as its placement is set up with the ad service.
struct PlacementReward {
    std::string PlacementName;
    std::string Type;
    double Amount = 0;
};

} // namespace Kestrune::CentrilizedManager

namespace Zandoro {
using Kestrune::CentrilizedManager::PlacementReward;
}
