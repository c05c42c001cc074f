/*
 * Plays at random for a stretch of the session's time, one action and one short pause after
 * another. Each action is chosen by a single roll, and the same seed gives the same draws.
 */
#include "play/Monkey.h"

#include "engine/input/Probe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "play/Session.h"

namespace Play {

using namespace Engine;

namespace {

// Out of a thousand actions; the rest are taps on things that take taps.
constexpr int absences = 4;
constexpr int backKeys = 30;
constexpr int drags = 50;
constexpr int strayTaps = 100;

constexpr float longestAbsence = 120;
constexpr float longestDrag = 0.4F;
constexpr float longestPause = 0.3F;

} // namespace

// The seed's bits are flipped, so that this stream does not start from the seed itself.
Monkey::Monkey(Session& session) : session(session), chance(~session.options.seed) {}

void Monkey::Play(double seconds) {
    // Time spent inside actions counts too, and the last one may run past the end.
    for (const double end = session.SecondsPlayed() + seconds; session.SecondsPlayed() < end;) {
        Act();
        session.Wait(chance.Range(0.0F, longestPause));
    }
}

void Monkey::Act() {
    const auto anywhere = [this] { return Vec2{chance.Range(0.0F, 1.0F), chance.Range(0.0F, 1.0F)} * Screen::Size(); };
    const bool askedToExit = bool(Scenes::FindByName("AppExitPopup(Clone)"));
    // Each kind of action takes its share of the thousand, in this order.
    const int roll = chance.Range(0, 1000);
    // Rolls 0 to 29 land here, 30 to 33 go away, 34 to 83 drag and 84 to 183 tap anywhere. An exit
    // popup overrides the roll.
    if (askedToExit || roll < backKeys) {
        session.Press(Key::Escape);
    } else if (roll < backKeys + absences) {
        session.Away(chance.Range(1.0F, longestAbsence));
    } else if (roll < backKeys + absences + drags) {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        session.Drag(from, to, chance.Range(0.0F, longestDrag));
    } else if (const auto choices = Probe::Tappables();
               roll >= backKeys + absences + drags + strayTaps && !choices.empty()) {
        session.Tap(choices[chance.Range(0, static_cast<int>(choices.size()))].point);
    } else {
        session.Tap(anywhere());
    }
}

} // namespace Play
