/*
 * Registers one cheat, turns a call to it into JSON and back, and invokes it both with the right
 * GUIDs and arguments and with wrong ones. The cheat writes its arguments to a string shared by
 * the test, so a call that should not get through shows there.
 */
#include "devtools/cheats/CheatMethodInvoker.h"
#include "devtools/cheats/CheatSystemUtility.h"
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace ZovodUzevodivo::Cheats;

namespace {

std::string called;

void Gift(int count, bool wrapped, const std::string& name) {
    called = fmt::format("{} {} {}", count, wrapped, name);
}

TEST(Cheats, AreCalledOnlyByTheirExactGuidsAndWithArgumentsThatFit) {
    CheatSystemUtility::Register({"Gifts", {"AA", ""}, {{"Gift", {"BB", ""}, Gift, {"count", "wrapped", "name"}}}});
    const CheatMethodInfo info("AA", "BB");
    EXPECT_EQ(info.parameters[0].type, "Int32");

    const auto call = CheatMethodInvoker::GetInvokeInfo(info, {5, true, std::string("abc")});
    const std::string json = Engine::Json::ToJson(call);
    EXPECT_EQ(json, R"({"classGUID":"AA","methodGUID":"BB","parameters":[{"type":"System.Int32","value":"5"},)"
                    R"({"type":"System.Boolean","value":"True"},{"type":"System.String","value":"abc"}]})");

    // A GUID that differs by case matches nothing and is passed over without an exception, while a
    // missing argument throws.
    CheatMethodInvoker::Invoke({"aa", "BB", {5, true, std::string()}});
    EXPECT_THROW(CheatMethodInvoker::Invoke({"AA", "BB", {5, true}}), std::invalid_argument);
    for (const CheatMethodInvokeInfo::ParameterInfo& wrong : std::vector<CheatMethodInvokeInfo::ParameterInfo>{
             {"System.Int64", "5"}, {"System.Double", "5"}, {"System.Int32", "five"}}) {
        // A fresh copy for each round leaves the other two parameters valid, so the first alone is
        // to blame.
        auto spoilt = call;
        spoilt.parameters[0] = wrong;
        EXPECT_THROW(CheatMethodInvoker::Invoke(spoilt), std::invalid_argument) << wrong.type;
    }
    EXPECT_EQ(called, "");

    CheatMethodInvoker::Invoke(Engine::Json::FromJson<CheatMethodInvokeInfo>(json).value());
    EXPECT_EQ(called, "5 true abc");
}

} // namespace
