#pragma once

#include "devtools/cheats/CheatMethodInfo.h"
#include "devtools/cheats/CheatMethodInvokeInfo.h"
#include "engine/scene/Component.h"

namespace ZovodUzevodivo::Cheats {

/// A panel for trying the cheat registry by hand: it exports what is registered, and calls one cheat twice.
class TestCheatComponent final : public Engine::Component {
public:
    static void Describe(Engine::Type<TestCheatComponent>& type);

    void GetMethodsInfo();
    void InvokeMethod();

private:
    /// The documents that the registry was last exported to and read from; while empty, the export is logged.
    std::string exportedJson;
    std::string importedJson;
    Engine::List<CheatMethodInfo> methodsInfo;
    CheatMethodInvokeInfo methodInvokeInfoA;
    CheatMethodInvokeInfo methodInvokeInfoB;
};

} // namespace ZovodUzevodivo::Cheats
