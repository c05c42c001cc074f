/*
 * Pins the exact text that conversions of numbers, strings, encodings and GUIDs write, and which
 * input they refuse. A refusal is an empty result, checked as false or against std::nullopt, not
 * an exception. The tests share no state and can run in any order.
 */
#include "engine/core/Text.h"

#include "engine/core/Guid.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// A float is written with at most seven significant digits, so -12,345,678 rounds to
// -1.234568E+07. The exponent form starts at 1e7 upwards and below 0.0001 downwards, and negative
// zero loses its sign.
TEST(Numbers, WritesTheGeneralForm) {
    const std::pair<float, const char*> cases[] = {{0.1F, "0.1"},
                                                   {5, "5"},
                                                   {-0.0F, "0"},
                                                   {1.0F / 3, "0.3333333"},
                                                   {9'999'999, "9999999"},
                                                   {1e7F, "1E+07"},
                                                   {0.0001F, "0.0001"},
                                                   {0.00001F, "1E-05"},
                                                   {-12'345'678, "-1.234568E+07"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Numbers::ToString(value), text);
    }
    // As a double the sum is 0.30000000000000004; rounding to 15 significant digits gives 0.3. The
    // same limit puts the switch to the exponent form at 1e15.
    EXPECT_EQ(Numbers::ToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(Numbers::ToString(1e14), "100000000000000");
    EXPECT_EQ(Numbers::ToString(1e15), "1E+15");
}

TEST(Numbers, ReadsWholeValuesOnly) {
    EXPECT_EQ(Numbers::ParseInt(" +12\n"), 12);
    EXPECT_EQ(Numbers::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Numbers::ParseDouble("-1,234.5E+2"), -123'450);
    EXPECT_EQ(Numbers::ParseBool(" fAlSe "), false);
    EXPECT_EQ(Numbers::Truncate(-2.9), -2);
    // 2147483648 is one more than the largest int, and is refused rather than wrapped.
    for (const char* text : {"", "1.5", "12 monkeys", "2147483648", "+-1", "1,000"}) {
        EXPECT_FALSE(Numbers::ParseInt(text)) << text;
    }
    // 1e99 would fit a double, but lies beyond the largest float, about 3.4e38.
    for (const char* text : {"", ".", ",5", "1.2,3", "1e99", "1f"}) {
        EXPECT_FALSE(Numbers::ParseFloat(text)) << text;
    }
    EXPECT_FALSE(Numbers::ParseBool("1"));
    EXPECT_FALSE(Numbers::Truncate(3e9));
}

TEST(Numbers, TakesCommasAsGroupsOfThousandsOnly) {
    // A decimal comma is never read as a grouping, which would make "0,5" five and "0,500" or "1,500" a thousand times
    // what was meant: commas group only a whole part that a decimal point ends.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0,5", std::nullopt},
        {"1,5", std::nullopt},
        {"1,23", std::nullopt},
        {"1,2345", std::nullopt},
        {"1000,000", std::nullopt},
        {"1,,000", std::nullopt},
        {"1,000,00", std::nullopt},
        {"0,500", std::nullopt},
        {"00,500", std::nullopt},
        {"-0,250", std::nullopt},
        {"1,500", std::nullopt},
        {"2,000", std::nullopt},
        {"12,345", std::nullopt},
        {"+999,000e-3", std::nullopt},
        {"1,000.5", 1000.5},
        {"12,345.0", 12'345},
        {" -1,234,567.25 ", -1'234'567.25},
        {"+999,000.0e-3", 999},
        {"1,000.5,0", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Numbers::ParseDouble(text), value) << text;
        // The float's expectation is derived from the double's, so both parsers must accept and
        // refuse the same texts.
        EXPECT_EQ(Numbers::ParseFloat(text), value ? std::optional(static_cast<float>(*value)) : std::nullopt) << text;
    }
}

TEST(Numbers, GroupsThousandsWithCommasWhateverTheSign) {
    EXPECT_EQ(Numbers::Grouped(0), "0");
    EXPECT_EQ(Numbers::Grouped(999), "999");
    EXPECT_EQ(Numbers::Grouped(-1250), "-1,250");
    // The smallest 64-bit value has no positive counterpart, so negating it before grouping would
    // overflow.
    EXPECT_EQ(Numbers::Grouped(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(Text, FormatsWhateverATranslationHolds) {
    // An argument that is put in is not scanned again: the text "{0}" passed for {1} stays as it
    // is.
    EXPECT_EQ(Text::Format("{1} {0}/{0} {2}", 1.5F, "{0}", true), "{0} 1.5/1.5 True");
    // Doubled braces become single ones; an index without an argument, a name and an unclosed
    // brace are left as written.
    EXPECT_EQ(Text::Format("{{0}} {1} {name} {0} {", 7), "{0} {1} {name} 7 {");
}

TEST(Text, SplitsAndChangesCase) {
    EXPECT_THAT(Text::Split(":a::b", ':'), testing::ElementsAre("", "a", "", "b"));
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Trim(" \t"), "");
    EXPECT_EQ(Text::ToUpper("café щи \xff!"), "CAFÉ ЩИ \xff!");
}

TEST(Text, EncodingsReadBackAndRefuseRubbish) {
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string bytes("a\0\xff?", 4);
    EXPECT_EQ(Text::ToBase64(bytes), "YQD/Pw==");
    EXPECT_EQ(Text::FromBase64("YQD/\nPw=="), bytes);
    EXPECT_EQ(Text::FromBase64(Text::ToBase64("")), "");
    EXPECT_FALSE(Text::FromBase64("not base64!!!"));
    EXPECT_EQ(Text::EscapeUrl("a b&é"), "a%20b%26%C3%A9");
    EXPECT_FALSE(Text::UnescapeUrl("100%"));
}

TEST(Guid, ReadsAnyUsualFormAndWritesTheStandardOne) {
    for (const char* text : {"{1AA137EE-33C7-4E97-BBA1-B6EA1454825F}", "1aa137ee33c74e97bba1b6ea1454825f"}) {
        EXPECT_EQ(Guid(text).ToString(), "1aa137ee-33c7-4e97-bba1-b6ea1454825f");
    }
    // The last text has 32 hex digits, but its final hyphen is one place too late.
    for (const char* text : {"", "{", "1aa137ee-33c7-4e97-bba1-b6ea1454825g", "1aa137ee-33c7-4e97-bba1b-6ea1454825f"}) {
        EXPECT_FALSE(Guid::Parse(text)) << text;
    }
}

TEST(Guid, APathKeepsItsGuidBecauseSavesHoldIt) {
    // This is the MD5 of "abc", 900150983cd24fb0d6963f7d28e17f72, with the version digit set to 3
    // (4fb0 becomes 3fb0) and the variant bits set (d6 becomes 96).
    EXPECT_EQ(Guid::FromPath("abc").ToString(), "90015098-3cd2-3fb0-9696-3f7d28e17f72");
}

} // namespace
} // namespace Engine
