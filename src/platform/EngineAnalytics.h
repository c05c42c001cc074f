#pragma once

#include <memory>
#include <string_view>

namespace Platform {

/// The analytics channel for plain named events.
class EngineAnalytics {
public:
    enum class Result { Ok, Disabled, Failed };

    static void Install(std::unique_ptr<EngineAnalytics> service);
    /// Null until one is installed.
    static EngineAnalytics* Current();

    virtual ~EngineAnalytics() = default;

    virtual bool IsEnabled() const = 0;
    virtual Result CustomEvent(std::string_view name) = 0;
};

} // namespace Platform
