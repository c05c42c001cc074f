/*
 * Writes a described struct as JSON, reads it back, and feeds the reader unknown keys and broken
 * text. Visit's Describe supplies the names and the order for both directions.
 */
#include "engine/core/Json.h"

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Visit {
    static void Describe(Type<Visit>& type) {
        // The order of these calls is the order of the keys in the written text.
        type.Field("who", &Visit::who)
            .Field("tips", &Visit::tips)
            .Field("day", &Visit::day)
            .Field("at", &Visit::at)
            .Field("id", &Visit::id)
            .Field("paid", &Visit::paid);
    }

    std::string who = "nobody";
    List<float> tips;
    DayOfWeek day = DayOfWeek::Sunday;
    DateTime at;
    Guid id;
    bool paid = false;
};

TEST(Json, WritesFieldsInTheirOrderAndReadsThemBack) {
    const std::string text = R"({"who":"\"猫\"\n","tips":[0.1,-2],"day":2,"at":"2027-03-02 12:00:00.0000000",)"
                             R"("id":"1aa137ee-33c7-4e97-bba1-b6ea1454825f","paid":true})";
    // Filled by position, so it depends on the order of Visit's members. The float 0.1F must come
    // out as 0.1, without further digits, and Tuesday as the number 2.
    const Visit visit{"\"猫\"\n",
                      {0.1F, -2},
                      DayOfWeek::Tuesday,
                      DateTime(2027, 3, 2, 12),
                      Guid("1aa137ee-33c7-4e97-bba1-b6ea1454825f"),
                      true};
    EXPECT_EQ(Json::ToJson(visit), text);
    EXPECT_EQ(Json::ToJson(Json::FromJson<Visit>(text)), text);
}

TEST(Json, ToleratesOtherVersionsOfARecordButNotRubbish) {
    // The unknown key is skipped, and who keeps its default because the text lacks it.
    const auto visit = Json::FromJson<Visit>(R"({"later": {"x": [1]}, "paid": true})");
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->who, "nobody");
    EXPECT_TRUE(visit->paid);
    for (const char* text : {"", "{", "[1]", R"({"tips": "many"})", R"({"at": "soon"})"}) {
        EXPECT_FALSE(Json::FromJson<Visit>(text)) << text;
    }
    // The brackets match, so only the depth is at fault: it must be refused without exhausting the
    // stack.
    EXPECT_FALSE(Json::Parse(std::string(200'000, '[') + std::string(200'000, ']')));
}

} // namespace
} // namespace Engine
