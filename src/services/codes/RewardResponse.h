#pragma once

#include "engine/core/List.h"
#include "engine/core/Type.h"

#include <optional>
#include <string>

namespace Kestrune::Http {

/// One bundle of a reward code: an amount of "COINS" or "GEMS", in any case.
struct RewardResponseData {
    static void Describe(Engine::Type<RewardResponseData>& type);

    std::string reply;
    int quantity = 0;
    std::string reward_type;
    std::string reward_name;
};

/// The reward-code service's answer.
struct RewardResponse {
    static void Describe(Engine::Type<RewardResponse>& type);

    int success = 0;
    std::string reply;
    std::string message;
    std::string game;
    Engine::List<RewardResponseData> bundles;
    /// Whether the answer had a list of bundles at all; an empty one counts.
    bool hasBundles = false;
};

struct RewardResponseParser {
    /// None for a text that is not such an answer.
    static std::optional<RewardResponse> ParseData(std::string_view text);
};

} // namespace Kestrune::Http
