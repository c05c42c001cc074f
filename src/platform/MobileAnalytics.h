#pragma once

#include "engine/core/Callback.h"
#include "engine/core/TimeSpan.h"
#include "platform/AnalyticsParameter.h"
#include "platform/Service.h"

namespace Platform {

/// How something that a service was asked to do has ended.
struct Task {
    enum class Status { Completed, Canceled, Faulted };

    Status status = Status::Completed;
    std::vector<std::string> errors;
};

using Completion = Engine::Callback<const Task&>;

/// The main analytics service. The game must not use it, nor its messaging, settings and database, before its
/// dependency check has answered. Like every service, it calls back on the main thread and on a later frame.
class MobileAnalytics : public Service<MobileAnalytics> {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    static constexpr std::string_view name = "Analytics";
    static constexpr std::string_view eventLogin = "login";
    static constexpr std::string_view eventJoinGroup = "join_group";
    static constexpr std::string_view parameterGroupId = "group_id";
    static constexpr std::string_view propertySignUpMethod = "sign_up_method";

    virtual void CheckDependencies(Engine::Callback<DependencyStatus> /*answer*/) {}
    virtual void SetCollectionEnabled(bool /*enabled*/) {}
    virtual void SetUserId(const std::string& /*id*/) {}
    virtual void SetUserProperty(std::string_view /*property*/, const std::string& /*value*/) {}
    /// After so long without an event it counts a new visit.
    virtual void SetSessionTimeout(Engine::TimeSpan /*timeout*/) {}
    virtual void LogEvent(std::string_view /*event*/, const AnalyticsParameters& /*parameters*/) {}
};

} // namespace Platform
