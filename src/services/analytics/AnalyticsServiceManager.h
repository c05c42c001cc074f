#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"
#include "platform/Cloud.h"

namespace Zandoro {

/// Sends the game's analytics events, as long as the player agrees and is no minor. It starts the service when it is
/// created, and keeps the events that come before the service is ready. It also reports how far a new player got in
/// the tutorial.
class AnalyticsServiceManager : public Engine::Component {
public:
    using Parameters = Platform::AnalyticsParameters;

    static constexpr std::size_t kMaxLogSize = 16382;

    static void Describe(Engine::Type<AnalyticsServiceManager>& type);

    static Engine::Ref<AnalyticsServiceManager> Instance();
    /// The consent gate, read afresh on every call.
    static bool IsEnabled();
    static bool AnalyticsInitialized();
    static bool MessagingInitialized();
    static bool DatabaseInitialized();
    static bool RemoteConfigInitialized();
    /// Empty until analytics are initialised.
    static const std::string& UserID();
    /// The player's name with every service, and with our support.
    static std::string DeriveUserId();

    /// To the service, with the time, the level and the user id in front.
    static void SendEvents(std::string_view event, const Parameters& parameters = {});
    static void SendEngineAnalitics(std::string_view event, const Parameters& parameters = {});
    static void SendEngineAnalitics(std::string_view event, float x, float y, float z);
    static void SubscribeNotification(const std::string& topic);
    static void UnsubscribeNotification(const std::string& topic);

    void InitServices();
    void SendEvent(std::string_view event, std::string parameter, double value) const;
    void EventLogin() const;
    void GroupJoin(std::string_view group) const;
    void SetUserProperty(std::string_view property, const std::string& value) const;
    void AppStartEvent();
    void ToggleTokenOnInit() const;

    /// True when the task completed.
    bool LogTaskCompletion(const Platform::Task& task, std::string_view operation);
    /// Logs the text, and keeps it for the developer tools.
    void DebugLog(std::string_view text);
    const std::string& LogText() const { return logText; }

private:
    using DependencyStatus = Platform::MobileAnalytics::DependencyStatus;

    /// Logs how the operation ends, if there is a manager then.
    static Platform::Completion Logging(std::string operation);

    void OnCreated() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { ReportUnfinishedTutorial(); }

    void OnDependenciesChecked(DependencyStatus status);
    void InitAnalytics();
    void DescribeUser() const;
    void InitMessaging();
    virtual void InitDatabase();
    void InitRemoteConfig();
    void OnMessageReceived(const Platform::Cloud::Message& message);
    void OnDatabaseChanged(const Platform::Cloud::Snapshot& snapshot) const;

    void ReportUnfinishedTutorial() const;
    void ReportFinishedTutorial() const;

    bool usesMessaging = false;
    bool usesAnalytics = true;
    bool usesDatabase = false;
    bool usesRemoteConfig = false;
    std::string topic = "TestTopic";
    PersistentVariable<bool> FinishedTuto{"91e28a3b-9a88-47c6-8d8c-975327751534"};

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    Engine::DateTime startingAppTime;
    std::string logText;
};

} // namespace Zandoro
