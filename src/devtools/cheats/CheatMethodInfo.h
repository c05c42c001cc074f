#pragma once

#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

namespace ZovodUzevodivo::Cheats {

struct CheatClass;
struct CheatMethod;

/// A cheat as the method browser lists it and as it is exported.
struct CheatMethodInfo {
    struct ParameterInfo {
        static void Describe(Engine::Type<ParameterInfo>& type);

        /// "System.Int32".
        std::string internalType;
        /// "Int32".
        std::string type;
        std::string name;
    };

    static void Describe(Engine::Type<CheatMethodInfo>& type);

    CheatMethodInfo() = default;
    CheatMethodInfo(const CheatClass& cheats, const CheatMethod& method);
    /// Throws std::invalid_argument when there is no such cheat.
    CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid);

    std::string classGUID;
    std::string className;
    std::string classDescription;
    std::string methodGUID;
    std::string methodName;
    std::string methodDescription;
    Engine::List<ParameterInfo> parameters;
};

namespace Tests {

struct ExportedCheatMethodsData {
    static void Describe(Engine::Type<ExportedCheatMethodsData>& type);

    Engine::List<CheatMethodInfo> methods;
};

} // namespace Tests
} // namespace ZovodUzevodivo::Cheats
