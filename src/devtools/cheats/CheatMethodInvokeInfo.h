#pragma once

#include "devtools/cheats/CheatValue.h"
#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"

namespace ZovodUzevodivo::Cheats {

struct CheatClass;

/// One call of a cheat, as the server sends it.
struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        static void Describe(Engine::Type<ParameterInfo>& type);

        /// None for a type that no cheat takes; throws std::invalid_argument when the value is not of its type.
        std::optional<CheatValue> GetValue() const { return ParseCheatValue(type, value); }

        std::string type;
        std::string value;
    };

    static void Describe(Engine::Type<CheatMethodInvokeInfo>& type);

    CheatMethodInvokeInfo() = default;
    CheatMethodInvokeInfo(std::string classGuid, std::string methodGuid, const Engine::List<CheatValue>& arguments);

    /// Null when there is no such class.
    const CheatClass* GetClassType() const;
    Engine::List<std::optional<CheatValue>> GetArgumentObjects() const;

    std::string classGUID;
    std::string methodGUID;
    Engine::List<ParameterInfo> parameters;
};

namespace Tests {

struct ImportedCheatMethodsData {
    static void Describe(Engine::Type<ImportedCheatMethodsData>& type);

    Engine::List<CheatMethodInvokeInfo> methods;
};

} // namespace Tests
} // namespace ZovodUzevodivo::Cheats
