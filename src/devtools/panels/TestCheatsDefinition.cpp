/*
 * Describes three logging functions as one CheatClass, pairing each name with an identifier, a
 * description and the function to call.
 */
#include "devtools/panels/TestCheatsDefinition.h"

#include "devtools/cheats/CheatSystemUtility.h"
#include "engine/core/Log.h"

namespace ZovodUzevodivo::Cheats {

// Keep the order of the methods: TestCheatComponent picks its sample by position, and moving
// DoSomethingWithParametersA up would hand a number and a text to a cheat that takes neither. The
// names "number" and "text" stand in the order of that function's parameters.
CheatClass TestCheatsDefinition::Definition() {
    return {"TestCheatsDefinition",
            {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"},
            {
                {"DoSomethingA", {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"}, DoSomethingA},
                {"DoSomethingB", {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"}, DoSomethingB},
                {"DoSomethingWithParametersA",
                 {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"},
                 DoSomethingWithParametersA,
                 {"number", "text"}},
            }};
}

void TestCheatsDefinition::DoSomethingA() {
    Engine::Log::Error("AAA");
}

void TestCheatsDefinition::DoSomethingB() {
    Engine::Log::Error("BBB");
}

void TestCheatsDefinition::DoSomethingWithParametersA(int number, const std::string& text) {
    Engine::Log::Error("AAA with parameters int: {}, string: {}", number, text);
}

} // namespace ZovodUzevodivo::Cheats
