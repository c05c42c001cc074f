/*
 * Lists the registered cheats, packs a chosen one with its arguments into a call, and runs such a
 * call. The call carries GUIDs and text only, so Invoke finds the class and method again and turns
 * each text into a typed value, which must hold the same alternative as the parameter's sample.
 */
#include "devtools/cheats/CheatMethodInvoker.h"

#include "devtools/cheats/CheatSystemUtility.h"

#include <fmt/core.h>

namespace ZovodUzevodivo::Cheats::CheatMethodInvoker {

Engine::List<CheatMethodInfo> GetAllCheatMethods() {
    Engine::List<CheatMethodInfo> all;
    for (const CheatClass& cheats : CheatSystemUtility::GetAllCheatClasses()) {
        for (const CheatMethod& method : cheats.methods) {
            all.emplace_back(cheats, method);
        }
    }
    return all;
}

CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const Engine::List<CheatValue>& arguments) {
    return {method.classGUID, method.methodGUID, arguments};
}

void Invoke(const CheatMethodInvokeInfo& call) {
    const CheatClass* cheats = call.GetClassType();
    const CheatMethod* method = cheats ? CheatSystemUtility::GetMethodInfoByGuid(*cheats, call.methodGUID) : nullptr;
    if (!method) {
        return;
    }
    if (call.parameters.size() != method->parameters.size()) {
        throw std::invalid_argument(fmt::format("{} takes {} arguments", method->name, method->parameters.size()));
    }
    Engine::List<CheatValue> arguments;
    for (const auto& argument : call.GetArgumentObjects()) {
        // The arguments collected so far give the index: with two collected, the third is checked
        // against parameters[2]. The count check above keeps it in range.
        const auto& [name, sample] = method->parameters[arguments.size()];
        if (!argument || argument->index() != sample.index()) {
            throw std::invalid_argument(fmt::format("{} of {} is a {}", name, method->name, FullTypeName(sample)));
        }
        arguments.push_back(*argument);
    }
    method->call(arguments);
}

} // namespace ZovodUzevodivo::Cheats::CheatMethodInvoker
