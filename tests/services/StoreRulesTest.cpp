/*
 * Checks rules of the store, the reminders, the reward codes, the cross promotion and the captures
 * by direct calls with fixed dates and literal input; no scene is opened. The tests that write
 * Preferences are based on GameTest, and the others are plain tests. Two helpers prepare input,
 * one by parsing a date and one by turning names into a list of titles.
 */
#include "services/RateMeManager.h"
#include "services/ZDNotifications.h"
#include "services/codes/RewardResponse.h"
#include "services/codes/ZandoroPasswordController.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/OrvikCrossPromo.h"
#include "services/rate/OrvikVersion.h"
#include "services/share/ScreenTaker.h"
#include "services/store/StoreUI.h"

#include "engine/core/Preferences.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zandoro {
namespace {

using namespace Engine;
using Kestrune::Http::RewardResponseParser;
using Kestrune::NetPromo::OrvikCrossPromo;
using Kestrune::NetPromo::OrvikGame;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The parse result is dereferenced unchecked, so the text must be a valid date.
DateTime At(std::string_view text) {
    return *DateTime::Parse(text);
}

TEST(Versions, ReadTheFirstFourRunsOfDigitsAndCompareThemInOrder) {
    EXPECT_EQ(OrvikVersion("2.10").ToString(), "2.10.0.0");
    // Whatever is not a digit just separates the runs: this text gives 3, 1 and 7, and the fourth
    // part, which is absent, becomes 0.
    EXPECT_EQ(OrvikVersion("ver 3-1 build 7").ToString(), "3.1.7.0");
    // The parts compare as numbers, 2 before 10; as plain text the order would be the other way
    // round.
    EXPECT_LT(OrvikVersion("1.2.0.0"), OrvikVersion("1.10.0.0"));
    EXPECT_LE(OrvikVersion("1.2"), OrvikVersion("1.2.0.0"));
    EXPECT_EQ(++OrvikVersion(1, 4, 0, 0), OrvikVersion(1, 4, 0, 1));
    EXPECT_TRUE(RateMeManager::MajorMinorDiffers("1.2.9", "1.3.0"));
    EXPECT_FALSE(RateMeManager::MajorMinorDiffers("1.2.0", "1.2.7"));
}

TEST(WeeklyDeal, EndsOnTheNextSundayAtTen) {
    // From a Sunday the result is a full week ahead, even at nine, when ten o'clock of that same
    // day is still to come. From a Saturday it is the next day.
    EXPECT_EQ(StoreUI::NextSunday(At("2027-02-28 11:00:00")), At("2027-03-07 10:00:00")); // a Sunday
    EXPECT_EQ(StoreUI::NextSunday(At("2027-02-28 09:00:00")), At("2027-03-07 10:00:00"));
    EXPECT_EQ(StoreUI::NextSunday(At("2027-03-06 23:00:00")), At("2027-03-07 10:00:00")); // a Saturday
}

using DealOnShow = GameTest;

TEST_F(DealOnShow, IsOneOfTheThreeWhateverTheSaveHolds) {
    // The stored number is reduced to 0, 1 or 2 by a remainder that is not allowed to be negative:
    // 4 gives 1 and -1 gives 2. For the least int the remainder in C++ is -2, and adding 3 gives
    // 1.
    for (const auto& [stored, shown] : std::vector<std::pair<int, int>>{{0, 0},
                                                                        {2, 2},
                                                                        {4, 1},
                                                                        {-1, 2},
                                                                        {std::numeric_limits<int>::max(), 1},
                                                                        {std::numeric_limits<int>::min(), 1}}) {
        Preferences::SetInt(StoreUI::dealKey, stored);
        EXPECT_EQ(StoreUI::ShownDeal(), shown) << stored;
    }
}

TEST(Reminders, CountWholeSecondsInThirtyTwoBits) {
    const DateTime now = At("2027-03-01 12:00:00");
    EXPECT_EQ(ZDNotifications::SecondsUntil(At("2027-03-01 12:10:00"), now), 600);
    EXPECT_EQ(ZDNotifications::SecondsUntil(At("2027-03-01 11:55:00"), now), -300);
    // The earliest date gives the least int, the lower end of what the result can hold.
    EXPECT_EQ(ZDNotifications::SecondsUntil(DateTime::Min(), now), std::numeric_limits<int>::min());
}

TEST(RewardReplies, TellAMissingListOfBundlesFromAnEmptyOne) {
    // A reply without a bundles key still parses and merely leaves hasBundles false. A bundles
    // value that is no list, a cut-off text or an array at the top gives no result at all.
    EXPECT_FALSE(RewardResponseParser::ParseData(R"({"success":0,"reply":"no"})")->hasBundles);
    EXPECT_TRUE(RewardResponseParser::ParseData(R"({"game":"zandoro","bundles":[]})")->hasBundles);
    EXPECT_FALSE(RewardResponseParser::ParseData(R"({"bundles":"lots"})").has_value());
    EXPECT_FALSE(RewardResponseParser::ParseData(R"({"success":1,"rep)").has_value());
    EXPECT_FALSE(RewardResponseParser::ParseData("[1, 2]").has_value());
}

using UsedCodes = GameTest;

TEST_F(UsedCodes, AreWholeEntries) {
    // Codes are stored in one string with a comma after each. FUN is part of MOREFUN but no entry
    // of its own, and tide differs from Tide by its case.
    Preferences::SetString(ZandoroPasswordController::usedKey, "MOREFUN,Tide,");
    EXPECT_TRUE(ZandoroPasswordController::WasUsed("MOREFUN"));
    EXPECT_TRUE(ZandoroPasswordController::WasUsed("Tide"));
    EXPECT_FALSE(ZandoroPasswordController::WasUsed("FUN"));
    EXPECT_FALSE(ZandoroPasswordController::WasUsed("tide"));
}

List<OrvikGame> Titles(std::initializer_list<std::string_view> names) {
    List<OrvikGame> titles;
    for (const std::string_view name : names) {
        titles.push_back({.name = std::string(name)});
    }
    return titles;
}

TEST(Banners, DrawEachTitleOnceAndNeverTheGameItself) {
    // The results are indexes into the list, not names. Here three are wanted and three are left
    // besides Zandoro, so all of them are drawn, in an order that is not fixed.
    EXPECT_THAT(OrvikCrossPromo::Choose(Titles({"Zandoro", "A", "B", "C"}), "Zandoro", 3),
                UnorderedElementsAre(1, 2, 3));
    // Four titles compete for three places, yet the first result is index 0, the head of the list.
    EXPECT_THAT(OrvikCrossPromo::Choose(Titles({"A", "Zandoro", "B", "C", "D"}), "Zandoro", 3).front(), 0);
    // With fewer titles than places the result is shorter; nothing is repeated to fill it.
    EXPECT_THAT(OrvikCrossPromo::Choose(Titles({"Zandoro", "A"}), "Zandoro", 3), ElementsAre(1));
    EXPECT_TRUE(OrvikCrossPromo::Choose(Titles({"Zandoro"}), "Zandoro", 3).empty());
}

TEST(Captures, AreClampedToTheScreen) {
    const Bitmap screen(Pixels(1280, 720));
    EXPECT_EQ(ScreenTaker::Crop(screen, {100, 200}, {400, 500}).Size(), Pixels(300, 300));
    // The corners are clamped one by one: x runs from 0 to 1280 and y from 0 to 100. In the next
    // case both x values become 1280, which leaves no width and so an empty picture.
    EXPECT_EQ(ScreenTaker::Crop(screen, {-50, -50}, {2000, 100}).Size(), Pixels(1280, 100));
    EXPECT_TRUE(ScreenTaker::Crop(screen, {1300, 0}, {1400, 100}).IsEmpty());
}

} // namespace
} // namespace Zandoro
