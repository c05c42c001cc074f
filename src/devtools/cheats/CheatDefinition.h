#pragma once

#include "devtools/cheats/CheatMethodInvokeInfo.h"
#include "framework/save/SaveManager.h"

namespace ZovodUzevodivo::Cheats {

/// The base of the classes that hold cheats, and the records in which the server answers a cheat code.
struct CheatDefinition {
    /// What an accepted code does.
    struct cheat {
        static void Describe(Engine::Type<cheat>& type);

        Engine::List<Kestrune::SaveManager::OperationOnVariable> Variables;
        Engine::List<CheatMethodInvokeInfo> Methods;
    };

    struct jsonMSG {
        static void Describe(Engine::Type<jsonMSG>& type);

        /// A `cheat`, as JSON within the JSON.
        std::string json;
    };

    struct CheatResponse {
        static void Describe(Engine::Type<CheatResponse>& type);

        /// 1 when the code is accepted.
        int success = 0;
        Engine::List<jsonMSG> message;
    };

    struct CheatResponseParser {
        /// None when the text is no such answer.
        static std::optional<CheatResponse> ParseData(std::string_view text);
    };
};

} // namespace ZovodUzevodivo::Cheats
