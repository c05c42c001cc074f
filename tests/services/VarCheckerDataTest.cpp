/*
 * Writes a small VarCheckerData asset and compares the C++ text generated from it line by line.
 */
#include "services/VarCheckerData.h"

#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zandoro {
namespace {

using KeyTemplate = GameTest;

TEST_F(KeyTemplate, FillsInWhatAProductLacksAndWritesItsClasses) {
    // Ads is entry 1 of Collections, so entry 1 of Vars gives it Key x and Id y. Its Class
    // replaces Id with ours and leaves Key alone. Unused is not among the Collections and is not
    // written.
    Write("VarCheckerData.yaml", R"(
asset: VarCheckerData
Collections: ["", Ads]
Vars: [{Variable: [Url], Value: [none]}, {Variable: [Key, Id], Value: [x, y]}]
Namespace: [Ads, Unused]
Class: [{Variable: [Id], Value: [ours]}, {}])");
    EXPECT_THAT(VarCheckerData::Instance()->GenerateVarsFile(),
                testing::ElementsAre(testing::StartsWith("//Warning"), "struct KeysFile", "{",
                                     "\tstatic constexpr auto Url = \"none\";", "};", "", "namespace Ads", "{",
                                     "\tstruct KeysFile", "\t{", "\t\tstatic constexpr auto Key = \"x\";",
                                     "\t\tstatic constexpr auto Id = \"ours\";", "\t};", "}", ""));
}

} // namespace
} // namespace Zandoro
