/*
 * Runs the code checks over small pieces of C++ and compares the whole report with the expected
 * text. Each piece is written to a file in the fixture's data folder, scanned and tested on its
 * own.
 */
#include "app/CodeChecks.h"

#include "framework/save/SaveTest.h"

namespace Check {
namespace {

using namespace Engine;
using CodeChecks = Kestrune::ZovodUzevodivo::SaveTest;

// The rows cover names in one string, in two arguments, in braces and as a bare constant, and
// plain and record variables used as the other kind. The rows with nullptr must give no report at
// all, among them a name put together with `+` and a call inside a comment.
TEST_F(CodeChecks, WritesThatTheStoreWouldDropAreFound) {
    // What is wrong with each piece of code, if anything.
    const std::pair<const char*, const char*> cases[] = {
        {"SetPersistentVariable(\n\"Kinds\",\n\"Itn\", count);", "there is no save variable Kinds:Itn"},
        {R"(const PersistentVariable<int> count{"Knids:Int"};)", "there is no save variable Knids:Int"},
        {R"(GetPersistentVariable<int>("Knids", name);)", "there is no collection of save variables Knids"},
        {R"(constexpr auto path = "Kinds:Itn";)", "there is no save variable Kinds:Itn"},
        {R"(Guid id("aaaaaaaa-0000-0000-0000-000000000009");)",
         "there is no save variable aaaaaaaa-0000-0000-0000-000000000009"},
        {R"(SetPersistentVariable("Kinds:Record", "{}");)", "Kinds:Record holds a record, not a plain value"},
        {R"(SetPersistentVariable({"Kinds", "Record"}, 0);)", "Kinds:Record holds a record, not a plain value"},
        {R"(PersistentVariable<std::string> text("Kinds:Record");)", "Kinds:Record holds a record, not a plain value"},
        {R"(GetPersistentVariable<Pantry>("Kinds", "Int");)", "Kinds:Int holds no record"},
        {R"(SetPersistentVariable("Kinds", "Record", pantry);)", nullptr},
        {R"(SetPersistentVariable("Kinds:String", "text");)", nullptr},
        {R"(GetPersistentVariable<int>("Kinds", "R" + id); Use("Kinds:R" + id, "HH:mm");)", nullptr},
        {R"(PersistentVariable<int>("aaaaaaaa-0000-0000-0000-000000000001", "Old", "Name");)", nullptr},
        {R"(/// SetPersistentVariable("Kinds:Example", 1);)", nullptr},
    };
    // Each round overwrites this one file, so no earlier piece is scanned again.
    const std::filesystem::path file = data.Path() / "Code.cpp";
    for (const auto& [code, wrong] : cases) {
        ASSERT_TRUE(Files::Replace(file, std::string("\n") + code));
        Problems problems;
        Zandoro::CodeChecks::Test(Zandoro::ScanCode(data.Path(), data.Path()), problems);
        // Compares the full text, so an extra problem fails as well as a missing one. A mismatch
        // prints the piece and the loop goes on.
        EXPECT_EQ(problems.ToString(), wrong ? std::string("Code.cpp:2: ") + wrong : "") << code;
    }
}

} // namespace
} // namespace Check
