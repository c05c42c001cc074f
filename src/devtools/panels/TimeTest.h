#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// A panel for trying the game clock by hand: a timed task that outlives a restart, and the day's blocks and periods.
class TimeTest final : public Engine::Component {
public:
    static void Describe(Engine::Type<TimeTest>& type);

    /// Five seconds from now, even if the game is started again in between.
    void SetTimer();
    void OnTimeUp();
    void GetPeriodNameByBlock(int block) const;
    void GetTotalDays() const;
    void GetArrangedInfo() const;
    void GetCurrentBlock() const;
    void GetTotalBlockByPeriod() const {}

private:
    void OnStarted() override;
    void SetScheduleFromPref();

    Engine::Ref<Engine::Label> feedback;
    std::string prefKey = "TIME_MANAGER_TEST";
};

} // namespace Zandoro
