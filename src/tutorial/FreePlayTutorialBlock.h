#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The lesson of the promote bar and the free wave.
class FreePlayTutorialBlock final : public TutorialBlockBase {
public:
    /// The promote bar has been filled.
    void ThrowLAdDialog() {}
    /// The lesson's wave button was tapped: its wave comes free, without a video.
    void FreePlayWatchAd();
};

} // namespace Zandoro
