/*
 * Turns a registered cheat into a flat record of texts, either from its definitions or from a pair
 * of GUIDs. The GUID form looks up the definitions and then builds on the other constructor, so
 * both give the same record.
 */
#include "devtools/cheats/CheatMethodInfo.h"

#include "devtools/cheats/CheatSystemUtility.h"
#include "engine/core/Type.h"

#include <fmt/core.h>

namespace ZovodUzevodivo::Cheats {

void CheatMethodInfo::ParameterInfo::Describe(Engine::Type<ParameterInfo>& type) {
    type.Field("internalType", &ParameterInfo::internalType)
        .Field("type", &ParameterInfo::type)
        .Field("name", &ParameterInfo::name);
}

void CheatMethodInfo::Describe(Engine::Type<CheatMethodInfo>& type) {
    type.Field("classGUID", &CheatMethodInfo::classGUID)
        .Field("className", &CheatMethodInfo::className)
        .Field("classDescription", &CheatMethodInfo::classDescription)
        .Field("methodGUID", &CheatMethodInfo::methodGUID)
        .Field("methodName", &CheatMethodInfo::methodName)
        .Field("methodDescription", &CheatMethodInfo::methodDescription)
        .Field("parameters", &CheatMethodInfo::parameters);
}

// Names, GUIDs and descriptions are copied into the record's own strings.
CheatMethodInfo::CheatMethodInfo(const CheatClass& cheats, const CheatMethod& method)
    : classGUID(cheats.attribute.GUID), className(cheats.name), classDescription(cheats.attribute.Description),
      methodGUID(method.attribute.GUID), methodName(method.name), methodDescription(method.attribute.Description) {
    // A parameter is defined by a sample value, and its type names are taken from that sample: an
    // int gives "System.Int32" and "Int32".
    for (const auto& [name, sample] : method.parameters) {
        parameters.push_back({std::string(FullTypeName(sample)), std::string(ShortTypeName(sample)), name});
    }
}

CheatMethodInfo::CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid) {
    // The class comes first because a method is searched for within its class; an unknown class
    // throws before the method GUID is looked at.
    const CheatClass* cheats = CheatSystemUtility::GetClassByGuid(classGuid);
    if (!cheats) {
        throw std::invalid_argument(fmt::format("There's no Cheat Class with the GUID {}", classGuid));
    }
    const CheatMethod* method = CheatSystemUtility::GetMethodInfoByGuid(*cheats, methodGuid);
    if (!method) {
        // The class is known by now, so the message can give its name instead of its GUID.
        throw std::invalid_argument(
            fmt::format("There's no Cheat Method in the class {} with the GUID {}", cheats->name, methodGuid));
    }
    *this = CheatMethodInfo(*cheats, *method);
}

void Tests::ExportedCheatMethodsData::Describe(Engine::Type<ExportedCheatMethodsData>& type) {
    type.Field("methods", &ExportedCheatMethodsData::methods);
}

} // namespace ZovodUzevodivo::Cheats
