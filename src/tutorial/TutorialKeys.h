#pragma once

#include "engine/core/Enum.h"

namespace Zandoro {

/// The steps of the tutorial. The numbers are part of the names under which they are saved.
enum class TutorialKeys {
    None = 0,
    Intro = 5750,
    FirstWave = 8840,
    Cooking = 1344,
    GrabCoins = 3062,
    Fix = 3652,
    Decoration = 8724,
    GoodBye = 9654,
    Story = 3394,
    FreePlay = 2010,
    Idle = 7149,
    FinishTutorial = 4070,
};

enum class TutorialBlockStateType { Triggered, Finished };

} // namespace Zandoro

template <>
inline constexpr std::array Engine::sparseValues<Zandoro::TutorialKeys> = [] {
    using enum Zandoro::TutorialKeys;
    return std::array{None,       Intro,   FirstWave, Cooking,  GrabCoins, Fix,
                      Decoration, GoodBye, Story,     FreePlay, Idle,      FinishTutorial};
}();
