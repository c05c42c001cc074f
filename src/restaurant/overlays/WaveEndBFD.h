#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// Cheers the end of a kitchen round, with its best combo if that was long enough, and pays the round's tips. When it
/// closes, the wave's story is released.
class WaveEndBFD final : public Engine::Component {
public:
    static void Describe(Engine::Type<WaveEndBFD>& type);

    void SetMaxStreakCounter(int maxStreak, int extraTips);
    /// Shows it, once the tutorial is finished.
    void SetBFD();
    /// The animation calls this once at every showing.
    void SetBonusCoins() const;

private:
    Engine::Routine FinishBFD(float waitSeconds);

    Engine::Ref<Engine::Object> bfd;
    Engine::Ref<Engine::Object> comboCircle;
    Engine::Ref<Engine::Label> counterText;
    int comboNeededForBFD = 0;

    int combo = 0;
    int coinsToAdd = 0;
};

} // namespace Zandoro
