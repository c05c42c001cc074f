#pragma once

#include "devtools/cheats/CheatDefinition.h"

namespace ZovodUzevodivo::Cheats {

/// Cheats that only log, for trying the registry and the method browser.
struct TestCheatsDefinition : CheatDefinition {
    static CheatClass Definition();

    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(int number, const std::string& text);
};

} // namespace ZovodUzevodivo::Cheats
