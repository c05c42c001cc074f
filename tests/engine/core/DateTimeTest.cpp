/*
 * Pins down how DateTime and TimeSpan read and write text, follow the calendar and behave at the
 * limits of their range. Bad text gives no value, an impossible date given as numbers throws, and
 * arithmetic past either end stops there.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, ReadsEveryFormThatIsStoredOrTyped) {
    // Fractions are cut to seven digits, not rounded. An offset such as -05:00 is accepted but not
    // applied: 08:00 stays 08:00.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-03-01 12:30:45.1234567", "2027-03-01 12:30:45.1234567"},
        {"2025-3-7 9:5:0.0", "2025-03-07 09:05:00.0000000"},
        {"2024-02-29T23:59:59.123456789Z", "2024-02-29 23:59:59.1234567"},
        {"2024-02-29T08:00:00.5-05:00", "2024-02-29 08:00:00.5000000"},
        {" 2027/03/01 7:15 ", "2027-03-01 07:15:00.0000000"},
        {"0001-01-01", "0001-01-01 00:00:00.0000000"},
    };
    for (const auto& [text, stored] : cases) {
        // A text that fails to parse turns into Max, which matches no case, so it shows up as a
        // plain mismatch.
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime::Max()).ToString(), stored);
    }
    for (const char* text : {"", "soon", "2023-02-29", "2027-13-01", "0-1-1", "10000-1-1", "2027-03-01 24:00",
                             "2027-03-01 12", "2027-03-01 12:00:00.", "2027-03-01 1.02:00", "2027-03-01 12:00Zoo"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime moment(2024, 12, 31, 0, 7, 9, 250);
    // A tick is 100 nanoseconds: 730,119 days since 0001-01-01, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(moment.DayOfYear(), 366);
    EXPECT_EQ(moment.DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(moment.ToString("d/M/yy hh:m:ss.ff tt"), "31/12/24 12:7:09.25 AM");
    // February 2025 has no 31st, so the day falls back to the 28th.
    EXPECT_EQ(moment.AddMonths(2).Date(), DateTime(2025, 2, 28));
    EXPECT_EQ(moment.AddYears(-1).AddDays(1.5), DateTime(2024, 1, 1, 12, 7, 9, 250));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfTime) {
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime(2027, 3, 1).AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime(2027, 3, 1).AddYears(-3000), DateTime::Min());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    // The true difference does not fit the range and must not wrap round to a positive span.
    EXPECT_EQ(TimeSpan::Min() - TimeSpan::Max(), TimeSpan::Min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
}

TEST(TimeSpan, ItsTextReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {-5 * 3600, "-05:00:00"}, {93'784.5, "1.02:03:04.5000000"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds));
    }
    EXPECT_EQ(TimeSpan::Parse("+01:30"), TimeSpan::FromMinutes(90));
}

} // namespace
} // namespace Engine
