/*
 * Checks the game's time, its timed tasks, the division of a day into periods, and random streams
 * whose draws can be repeated. Time comes from the fixture's clock, which moves only as a test
 * moves it, and snapshots and stream records lie in the preferences. Tests therefore set a
 * preference or move the clock first and then ask NTimeManager or a stream.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Problems.h"
#include "framework/NTimeManager.h"
#include "framework/OrvikRandom.h"
#include "framework/TimeConfiguration.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

namespace Preferences = Engine::Preferences;
using Engine::DateTime;
using Engine::TimeSpan;

// Tracked lets callbacks be bound to the fixture itself.
class GameClock : public GameTest, public Engine::Tracked {
public:
    void Ring() { ++rings; }

protected:
    // Read once at the start, 2027-03-01 12:00, and unchanged while the clock moves on.
    const DateTime noon = clock.Now();
    int rings = 0;
};

TEST_F(GameClock, TheOffsetMovesTodayByWholeDaysOnly) {
    // A snapshot that is no date is passed over.
    Preferences::SetString("SnapShotDateTime", "not a date");
    EXPECT_EQ(NTimeManager::CurrentTime(), noon);
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(40));
    // 40 hours after noon on 1 March is 04:00 on 3 March. Today gets just the one whole day in the
    // 40 hours, which makes it 2 March.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2027, 3, 3, 4));
    EXPECT_EQ(NTimeManager::Today(), DateTime(2027, 3, 2));
}

TEST_F(GameClock, ASnapshotRunsOnFromItsOwnTime) {
    Preferences::SetString("SnapShotDateTime", "2026-07-10 01:00:00.0000000");
    Preferences::SetString("SnapShotRealTime", noon.ToString());
    clock.Advance(TimeSpan::FromHours(13));
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(2));
    // 01:00, plus the 13 hours since the snapshot was taken, plus the offset of 2, is 16:00.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2026, 7, 10, 16));
    // The device has passed a midnight.
    EXPECT_EQ(NTimeManager::Today(), DateTime(2026, 7, 11));
}

TEST_F(GameClock, TasksRunInTheFrameAfterTheirTime) {
    const auto manager = Engine::Object::Create("Clock")->Add<NTimeManager>();
    const Engine::Callback<> ring{this, &GameClock::Ring};
    manager->ScheduleNewTask(ring, noon.AddSeconds(0.9));
    // A task less than a second away rings at once, without a frame.
    EXPECT_EQ(rings, 1);

    for (const int seconds : {30, 90, 90}) {
        manager->ScheduleNewTask(ring, noon.AddSeconds(seconds));
    }
    // Takes out one task of this callback, the first: had the one at 30 s stayed, it would have
    // rung during the wait.
    manager->RemoveActiveTask(ring);
    manager->OnTimeUp({});
    Wait(89);
    clock.Advance(TimeSpan::FromSeconds(2));
    // 89 + 2 = 91 s is past both tasks, but no frame has run since the clock reached their time.
    EXPECT_EQ(rings, 1);
    Frame(2);
    EXPECT_EQ(rings, 3);
}

TEST_F(GameClock, TheDayIsArrangedInThePeriodsOrder) {
    Write("TimeConfig/TimeConfig.yaml", R"(
asset: TimeConfiguration
colorByPeriod: {Night: {blocksOnDay: 6}, Sunrrise: {blocksOnDay: -2}, Day: {blocksOnDay: 12}})");
    const TimeConfiguration& config = NTimeManager::Config();
    using enum eDayPeriods;
    // Night takes blocks 0 to 5, the negative Sunrrise takes none, and Day takes 6 to 17. The
    // blocks from 18 on belong to no period.
    for (const auto& [block, period] :
         std::map<int, eDayPeriods>{{-1, none}, {5, Night}, {6, Day}, {17, Day}, {18, none}}) {
        EXPECT_EQ(config.GetPeriobByBlockIndex(block), period) << block;
    }
    const auto day = config.GetArrangedTimeDay();
    ASSERT_EQ(day.Count(), 24);
    EXPECT_EQ(day[17].ownerPeriod, Day);
    EXPECT_EQ(day[18].textColor, Engine::Color(0.5F, 0.5F, 0.5F));
    // With 24 blocks a block lasts an hour, so 17:59 is still in block 17.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2027, 3, 1, 17, 59)), 17);
}

TEST_F(GameClock, ADayWithoutBlocksIsRefused) {
    Write("TimeConfig/TimeConfig.yaml", "asset: TimeConfiguration\ndayDuration: 0");
    EXPECT_THROW(NTimeManager::Config(), Engine::ContentError);
}

TEST_F(EngineTest, WithoutAConfigurationTheDayHas24Blocks) {
    EXPECT_EQ(NTimeManager::DayLenght(), 24);
}

class RandomStreams : public GameClock {
protected:
    // Each block made here goes by the same name, so a later one carries on from the record that
    // an earlier one stored. The constructor reports through renewed whether it drew a new seed.
    OrvikRandom::Block Daily(bool everyStep = false) {
        return {"Activities", TimeSpan::FromDays(1), renewed, everyStep};
    }

    bool renewed = false;
};

TEST_F(RandomStreams, TheRecordIsStoredAndEveryKindOfDrawCanBeReplayed) {
    auto first = Daily();
    EXPECT_TRUE(renewed);
    first.Next();
    // A range of a single number still uses up a step, so the record below counts four draws.
    EXPECT_EQ(first.Range(5, 5), 5);
    const double third = first.Value();
    const double fourth = first.Value();
    EXPECT_NE(third, fourth);
    EXPECT_THAT(Preferences::GetString("RandomBlock_Activities"),
                testing::MatchesRegex(
                    R"(\{"seed":[1-9][0-9]{8},"lastStep":4,"lastRegenerationDate":"2027-03-01 12:00:00.0000000"\})"));

    auto second = Daily();
    EXPECT_FALSE(renewed);
    // Goes to the state after three draws, so the next one is the fourth again.
    second.SetSeedStep(3);
    EXPECT_EQ(second.Value(), fourth);
    EXPECT_EQ(second.LastStep(), 4);
    EXPECT_THROW(second.Range(2, 1), std::invalid_argument);
}

TEST_F(RandomStreams, TheSeedIsRenewedWhenDueOrWhenTheClockWentBack) {
    for (const auto& [hours, due] : {std::pair{23, false}, {24, true}, {-1, true}}) {
        // A broken record counts as none, so each round begins with a new seed at noon.
        Preferences::SetString("RandomBlock_Activities", "{broken");
        clock.SetNow(noon);
        const int seed = Daily().Seed();
        clock.SetNow(noon.AddHours(hours));
        EXPECT_EQ(Daily().Seed() != seed, due) << hours;
        EXPECT_EQ(renewed, due);
    }
}

TEST_F(RandomStreams, ARenewalDuringADrawCanBeReplayedToo) {
    auto stream = Daily(true);
    clock.Advance(TimeSpan::FromDays(2));
    // With everyStep a draw also checks whether the seed is due. Two days on, it is renewed first
    // and this becomes step 1 of the new seed, which a new block then repeats.
    const int drawn = stream.Next();
    EXPECT_EQ(stream.LastStep(), 1);
    EXPECT_EQ(Daily().Next(), drawn);
}

} // namespace
} // namespace Zandoro
