#pragma once

#include "devtools/cheats/CheatMethodInfo.h"
#include "devtools/cheats/CheatMethodInvokeInfo.h"

/// Lists the registered cheats and calls them.
namespace ZovodUzevodivo::Cheats::CheatMethodInvoker {

Engine::List<CheatMethodInfo> GetAllCheatMethods();
CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const Engine::List<CheatValue>& arguments);
/// Does nothing for an unknown cheat. Throws std::invalid_argument, before the call, when the arguments do not fit.
void Invoke(const CheatMethodInvokeInfo& call);

} // namespace ZovodUzevodivo::Cheats::CheatMethodInvoker
