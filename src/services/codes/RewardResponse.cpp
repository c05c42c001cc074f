#include "services/codes/RewardResponse.h"

#include "engine/core/Json.h"

namespace Kestrune::Http {

using namespace Engine;

void RewardResponseData::Describe(Type<RewardResponseData>& type) {
    type.Field("reply", &RewardResponseData::reply)
        .Field("quantity", &RewardResponseData::quantity)
        .Field("reward_type", &RewardResponseData::reward_type)
        .Field("reward_name", &RewardResponseData::reward_name);
}

void RewardResponse::Describe(Type<RewardResponse>& type) {
    type.Field("success", &RewardResponse::success)
        .Field("reply", &RewardResponse::reply)
        .Field("message", &RewardResponse::message)
        .Field("game", &RewardResponse::game)
        .Field("bundles", &RewardResponse::bundles);
}

std::optional<RewardResponse> RewardResponseParser::ParseData(std::string_view text) {
    const std::optional<Node> node = Json::Parse(text);
    if (!node || !node->IsMap()) {
        return std::nullopt;
    }
    std::optional<RewardResponse> response = Json::FromJson<RewardResponse>(text);
    if (response) {
        const Node* bundles = node->Find("bundles");
        response->hasBundles = bundles != nullptr && bundles->IsList();
    }
    return response;
}

} // namespace Kestrune::Http
