/*
 * Turns event parameters into plain text or into one JSON object.
 */
#include "platform/AnalyticsParameter.h"

#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

namespace Platform {

std::string AnalyticsParameter::Text() const {
    return std::visit([](const auto& held) { return Engine::Text::Of(held); }, value);
}

AnalyticsParameter::Value AnalyticsParameter::ValueOf(float number) {
    // The float's short text is read back as a double; if that fails, the float is simply widened.
    return Engine::Numbers::ParseDouble(Engine::Numbers::ToString(number)).value_or(number);
}

std::string ToJson(const AnalyticsParameters& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // A repeated name keeps its first place but takes the last value.
        std::visit([&](const auto& held) { object[parameter.name] = held; }, parameter.value);
    }
    // Invalid UTF-8 is replaced instead of throwing.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Platform
