/*
 * Parses short texts covering blank lines, trailing commas, quoted fields and three kinds of line
 * ending, and compares the resulting rows with the expected ones.
 */
#include "dialogue/CsvReader.h"

#include <gtest/gtest.h>

TEST(CsvReaderTest, ReadsRowsAndFields) {
    using Rows = std::vector<std::vector<std::string>>;
    const std::pair<const char*, Rows> cases[]{
        {"", {}},
        {"a,b\n", {{"a", "b"}}},
        {"a,\r\n  \nb,", {{"a", ""}, {"b", ""}}},
        {"\"x, \"\"y\"\"\nz\",2\rlast", {{"x, \"y\"\nz", "2"}, {"last"}}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(Kestrune::Storyflow::CsvReader::Parse(text), rows) << text;
    }
}
