/*
 * Reads the cheat registry for a panel and keeps the results in its state fields. One method
 * stores the whole list, the other packs two sets of arguments for a sample cheat and then runs
 * both. Both log their data as indented JSON while exportedJson is empty. Neither needs the other
 * to run first, since each asks the registry again.
 */
#include "devtools/panels/TestCheatComponent.h"

#include "devtools/cheats/CheatMethodInvoker.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace ZovodUzevodivo::Cheats {

namespace {

/// The sample cheat with a number and a text comes fourth: after the framework's one and the two without parameters.
constexpr std::size_t sampleWithParameters = 3;

} // namespace

void TestCheatComponent::Describe(Engine::Type<TestCheatComponent>& type) {
    type.Field("exportedJson", &TestCheatComponent::exportedJson)
        .Field("importedJson", &TestCheatComponent::importedJson)
        .State("methodsInfo", &TestCheatComponent::methodsInfo)
        .State("methodInvokeInfoA", &TestCheatComponent::methodInvokeInfoA)
        .State("methodInvokeInfoB", &TestCheatComponent::methodInvokeInfoB)
        .Method("GetMethodsInfo", &TestCheatComponent::GetMethodsInfo)
        .Method("InvokeMethod", &TestCheatComponent::InvokeMethod);
}

void TestCheatComponent::GetMethodsInfo() {
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    if (exportedJson.empty()) {
        Engine::Log::Error("{}", Engine::Json::ToIndentedJson(Tests::ExportedCheatMethodsData{methodsInfo}));
    }
}

void TestCheatComponent::InvokeMethod() {
    const auto methods = CheatMethodInvoker::GetAllCheatMethods();
    // A reference into the local list, so the list has to outlive both GetInvokeInfo calls. The
    // index is a position: a cheat registered ahead of the sample would put another method here.
    const CheatMethodInfo& sample = methods.at(sampleWithParameters);
    methodInvokeInfoA = CheatMethodInvoker::GetInvokeInfo(sample, {130, std::string("Hola prro")});
    methodInvokeInfoB = CheatMethodInvoker::GetInvokeInfo(sample, {214341, std::string("Adiós, prro")});
    if (exportedJson.empty()) {
        Engine::Log::Error("{}", Engine::Json::ToIndentedJson(
                                     Tests::ImportedCheatMethodsData{{methodInvokeInfoA, methodInvokeInfoB}}));
    }
    CheatMethodInvoker::Invoke(methodInvokeInfoA);
    CheatMethodInvoker::Invoke(methodInvokeInfoB);
}

} // namespace ZovodUzevodivo::Cheats
