/*
 * Names the fields of a cheat answer and parses it from JSON. Only the outer answer is read here;
 * each message still carries its cheat as unparsed text.
 */
#include "devtools/cheats/CheatDefinition.h"

#include "engine/core/Json.h"

namespace ZovodUzevodivo::Cheats {

void CheatDefinition::cheat::Describe(Engine::Type<cheat>& type) {
    type.Field("Variables", &cheat::Variables).Field("Methods", &cheat::Methods);
}

void CheatDefinition::jsonMSG::Describe(Engine::Type<jsonMSG>& type) {
    type.Field("json", &jsonMSG::json);
}

void CheatDefinition::CheatResponse::Describe(Engine::Type<CheatResponse>& type) {
    type.Field("success", &CheatResponse::success).Field("message", &CheatResponse::message);
}

std::optional<CheatDefinition::CheatResponse> CheatDefinition::CheatResponseParser::ParseData(std::string_view text) {
    // A refused code parses too, so the caller has to look at success.
    return Engine::Json::FromJson<CheatResponse>(text);
}

} // namespace ZovodUzevodivo::Cheats
