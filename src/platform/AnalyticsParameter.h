#pragma once

#include "engine/core/Numbers.h"

#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A named text, integer or real that goes with an event: `{"Price", 120}`.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string name, std::string_view text) : name(std::move(name)), value(std::string(text)) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    AnalyticsParameter(std::string name, Number number) : name(std::move(name)), value(ValueOf(number)) {}

    std::string Text() const;

    std::string name;
    Value value;

private:
    static Value ValueOf(bool flag) { return Engine::Numbers::ToString(flag); }
    static Value ValueOf(std::integral auto number) { return static_cast<std::int64_t>(number); }
    static Value ValueOf(double number) { return number; }
    /// Keeps 0.1 from becoming 0.100000001490116.
    static Value ValueOf(float number);
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// One object, with the parameters in order.
std::string ToJson(const AnalyticsParameters& parameters);

} // namespace Platform
