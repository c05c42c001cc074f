/*
 * Fills two labels with the game's clock on each fixed step and hands an hour count typed by the
 * user to NTimeManager. The offset is kept there, so the labels pick up a change on their next
 * step. A toggle shows or hides one of the labels.
 */
#include "devtools/popup/TimeDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/NTimeManager.h"

namespace Zandoro {

void TimeDebug::Describe(Engine::Type<TimeDebug>& type) {
    type.Field("DateTimeUI", &TimeDebug::DateTimeUI)
        .Field("DateTime", &TimeDebug::DateTime)
        .Field("OverwritenHours", &TimeDebug::OverwritenHours)
        .Field("checkTimer", &TimeDebug::checkTimer)
        .Method("OverwriteHours", &TimeDebug::OverwriteHours);
}

void TimeDebug::OverwriteHours() const {
    Engine::Log::Info("{}", OverwritenHours->Text());
    // Text that is not a whole number leaves the clock as it was.
    if (const auto hours = Engine::Numbers::ParseInt(OverwritenHours->Text())) {
        Engine::Log::Info("{}", *hours);
        NTimeManager::OverwriteCurrentTime(Engine::TimeSpan::FromHours(*hours));
    }
}

void TimeDebug::OnActivated() {
    // Both widgets are needed here, as ShowClock uses DateTimeUI without a check of its own.
    if (checkTimer && DateTimeUI) {
        checkTimer->SetOnQuietly(DateTimeUI->Owner().IsActive());
        checkTimer->onValueChanged.AddOnce(this, &TimeDebug::ShowClock);
    }
}

void TimeDebug::ShowClock(bool shown) const {
    DateTimeUI->Owner().SetActive(shown);
}

void TimeDebug::OnFixedStep() {
    const Engine::TimeSpan offset = NTimeManager::OverwrittenTime();
    // A plus is written only before a positive offset; zero gets none.
    const std::string text = fmt::format("{} ({}{})", NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss"),
                                         offset > Engine::TimeSpan() ? "+" : "", offset.ToString());
    for (const auto& label : {DateTimeUI, DateTime}) {
        if (label) {
            label->SetText(text);
        }
    }
}

} // namespace Zandoro
