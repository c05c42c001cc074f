/*
 * Holds a call to a cheat as plain texts: two GUIDs, and a type name and value for each argument.
 * The constructor turns live values into texts, and GetArgumentObjects turns them back for the
 * call.
 */
#include "devtools/cheats/CheatMethodInvokeInfo.h"

#include "devtools/cheats/CheatSystemUtility.h"
#include "engine/core/Type.h"

namespace ZovodUzevodivo::Cheats {

void CheatMethodInvokeInfo::ParameterInfo::Describe(Engine::Type<ParameterInfo>& type) {
    type.Field("type", &ParameterInfo::type).Field("value", &ParameterInfo::value);
}

void CheatMethodInvokeInfo::Describe(Engine::Type<CheatMethodInvokeInfo>& type) {
    type.Field("classGUID", &CheatMethodInvokeInfo::classGUID)
        .Field("methodGUID", &CheatMethodInvokeInfo::methodGUID)
        .Field("parameters", &CheatMethodInvokeInfo::parameters);
}

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid,
                                             const Engine::List<CheatValue>& arguments)
    : classGUID(std::move(classGuid)), methodGUID(std::move(methodGuid)) {
    // The type name is kept beside the text because the text alone is ambiguous: "5" could be a
    // number or a string.
    for (const CheatValue& argument : arguments) {
        parameters.push_back({std::string(FullTypeName(argument)), ToText(argument)});
    }
}

const CheatClass* CheatMethodInvokeInfo::GetClassType() const {
    // Gives null for an unknown GUID.
    return CheatSystemUtility::GetClassByGuid(classGUID);
}

Engine::List<std::optional<CheatValue>> CheatMethodInvokeInfo::GetArgumentObjects() const {
    Engine::List<std::optional<CheatValue>> arguments;
    for (const ParameterInfo& parameter : parameters) {
        // A value that cannot be read back keeps its place as an empty entry, so the later
        // arguments do not shift.
        arguments.push_back(parameter.GetValue());
    }
    return arguments;
}

void Tests::ImportedCheatMethodsData::Describe(Engine::Type<ImportedCheatMethodsData>& type) {
    type.Field("methods", &ImportedCheatMethodsData::methods);
}

} // namespace ZovodUzevodivo::Cheats
