/*
 * Gates, stamps and sends analytics events, and starts the messaging, analytics, database and
 * remote config services once the dependency check succeeds. Creation starts that check; its
 * answer arrives in `OnDependenciesChecked`, which runs the initialisers chosen by the `uses...`
 * switches. Until `InitAnalytics` has run, `SendEvents` puts its events in a queue, which
 * `InitAnalytics` then empties. The queue, the user id and the flags live in the shared `state`
 * and not in the manager, so `SendEvents` needs no instance. Losing focus or quitting reports the
 * last finished tutorial step while the tutorial is still open.
 */
#include "services/analytics/AnalyticsServiceManager.h"

#include "dialogue/localization/LanguageDetect.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "platform/Device.h"
#include "platform/EngineAnalytics.h"
#include "services/analytics/ZDAnalytics.h"
#include "services/privacy/CCPA.h"
#include "services/privacy/SetPrivacyPreferences.h"
#include "tutorial/TutorialManager.h"

namespace Zandoro {
namespace {

using namespace Engine;
using Platform::Cloud, Platform::MobileAnalytics;
using Parameters = AnalyticsServiceManager::Parameters;

// Written by `ReportTutorialStep` and read by `AppStartEvent`, so the gap reported there runs from
// the last stored tutorial report.
constexpr std::string_view lastReportKey = "ApplicationQuitPause";
constexpr TimeSpan sessionTimeout = TimeSpan::FromMinutes(30);

struct State {
    Ref<AnalyticsServiceManager> instance;
    std::string userId;
    // Events accepted before analytics were ready, oldest first, with their common parameters
    // already filled in.
    std::vector<std::pair<std::string, Parameters>> FIFOEvents;
    bool analyticsInitialized = false;
    bool messagingInitialized = false;
    bool databaseInitialized = false;
    bool remoteConfigInitialized = false;
};

RunLocal<State> state;

// Does not ask `IsEnabled` itself, so a caller must have passed that gate first.
void LogEvent(std::string_view event, const Parameters& parameters) {
    MobileAnalytics::Current().LogEvent(event, parameters);
    Log::Info("Analytic: {} Data: {}", event, Platform::ToJson(parameters));
}

/// False when no step was finished in this run, which leaves nothing to tell.
bool ReportTutorialStep(bool complete) {
    const TutorialBlock* block = TutorialManager::LastFinishedBlock();
    if (!block) {
        return false;
    }
    Preferences::SetString(lastReportKey, Clock::Current().Now().ToString());
    Preferences::SetString("tutorialTracking", "true");
    // The same step goes to two receivers: through `SendEvents`, which may queue or drop it, and
    // to the attribution service, which gets the block's name as well.
    AnalyticsServiceManager::SendEvents("FTUE",
                                        {{"complete", complete ? "true" : "false"}, {"stepTutorial", block->Order()}});
    ZDAnalytics::Attribute(AttributionKeys::KeysFile::FTUE_Android,
                           {{"Step", block->Order()}, {"Name", block->Name()}});
    return true;
}

} // namespace

void AnalyticsServiceManager::Describe(Type<AnalyticsServiceManager>& type) {
    type.Field("usesMessaging", &AnalyticsServiceManager::usesMessaging)
        .Field("usesAnalytics", &AnalyticsServiceManager::usesAnalytics)
        .Field("usesDatabase", &AnalyticsServiceManager::usesDatabase)
        .Field("usesRemoteConfig", &AnalyticsServiceManager::usesRemoteConfig)
        .Field("topic", &AnalyticsServiceManager::topic)
        .Field("FinishedTuto", &AnalyticsServiceManager::FinishedTuto)
        .State("dependencyStatus", &AnalyticsServiceManager::dependencyStatus)
        .Method("EventLogin", &AnalyticsServiceManager::EventLogin)
        .Method("AppStartEvent", &AnalyticsServiceManager::AppStartEvent);
}

Ref<AnalyticsServiceManager> AnalyticsServiceManager::Instance() {
    return state->instance;
}

bool AnalyticsServiceManager::IsEnabled() {
    return !SetPrivacyPreferences::HasRefused() && !CCPA::isMinor();
}

bool AnalyticsServiceManager::AnalyticsInitialized() {
    return state->analyticsInitialized;
}

bool AnalyticsServiceManager::MessagingInitialized() {
    return state->messagingInitialized;
}

bool AnalyticsServiceManager::DatabaseInitialized() {
    return state->databaseInitialized;
}

bool AnalyticsServiceManager::RemoteConfigInitialized() {
    return state->remoteConfigInitialized;
}

const std::string& AnalyticsServiceManager::UserID() {
    return state->userId;
}

// Depends on the device identifier alone, so the same identifier gives the same id: `ab-12-cd`
// loses its hyphens to become `ab12cd` and is then reversed to `dc21ba`.
std::string AnalyticsServiceManager::DeriveUserId() {
    std::string id = Text::Replace(Platform::Device::Current().Identifier(), "-", "");
    std::ranges::reverse(id);
    return id;
}

// An event refused by the gate is dropped for good, while one that is merely early is queued. The
// time and the level are read here and not when the queue is emptied, so a late delivery still
// tells when the event happened.
void AnalyticsServiceManager::SendEvents(std::string_view event, const Parameters& parameters) {
    if (!IsEnabled()) {
        return;
    }
    Parameters all{{"timeStamp", Clock::Current().Now().ToString()},
                   {"Level", Text::Of(SaveManager::GetPersistentVariable<int>("System", "Level"))},
                   {"userID", state->userId}};
    all.insert(all.end(), parameters.begin(), parameters.end());
    if (state->analyticsInitialized) {
        LogEvent(event, all);
    } else {
        state->FIFOEvents.emplace_back(event, std::move(all));
    }
}

// Applies the gate that `ZDAnalytics::SendDirectly` leaves out. It must not call
// `ZDAnalytics::Send` instead, since that comes back here and the two would call each other
// without end.
void AnalyticsServiceManager::SendEngineAnalitics(std::string_view event, const Parameters& parameters) {
    if (IsEnabled()) {
        ZDAnalytics::SendDirectly(event, parameters);
    }
}

void AnalyticsServiceManager::SendEngineAnalitics(std::string_view event, float x, float y, float z) {
    SendEngineAnalitics(event, {{"x", x}, {"y", y}, {"z", z}});
}

// Unlike `SendEvents`, this adds no time, level or user id and does not queue: the event is handed
// over at once, whether or not `InitAnalytics` has run.
void AnalyticsServiceManager::SendEvent(std::string_view event, std::string parameter, double value) const {
    if (IsEnabled()) {
        MobileAnalytics::Current().LogEvent(event, {{std::move(parameter), value}});
    }
}

void AnalyticsServiceManager::EventLogin() const {
    if (IsEnabled()) {
        MobileAnalytics::Current().LogEvent(MobileAnalytics::eventLogin, {});
    }
}

void AnalyticsServiceManager::GroupJoin(std::string_view group) const {
    if (IsEnabled()) {
        MobileAnalytics::Current().LogEvent(MobileAnalytics::eventJoinGroup,
                                            {{std::string(MobileAnalytics::parameterGroupId), group}});
    }
}

void AnalyticsServiceManager::SetUserProperty(std::string_view property, const std::string& value) const {
    if (IsEnabled()) {
        MobileAnalytics::Current().SetUserProperty(property, value);
    }
}

// The loading time counts from `startingAppTime`, so this belongs after `OnCreated`, which sets
// it.
void AnalyticsServiceManager::AppStartEvent() {
    const DateTime now = Clock::Current().Now();
    // A stamp that cannot be parsed counts as now, which makes the reported gap 0 seconds.
    const DateTime lastSession = DateTime::Parse(Preferences::GetString(lastReportKey)).value_or(now);
    SendEvents("appStart", {{"loadingTime", (now - startingAppTime).TotalSeconds()},
                            {"time_since_last_session", (now - lastSession).TotalSeconds()}});
    DebugLog("appStart");
}

void AnalyticsServiceManager::OnCreated() {
    InitServices();
    // A manager created later takes the place of the earlier one.
    state->instance = this;
    startingAppTime = Clock::Current().Now();
    SendEngineAnalitics("AppStart");
}

// Nothing remembers an earlier check, so each call, such as the one from
// `ToolAnalitycsManager::Init`, runs the chosen initialisers again when the answer is Available.
void AnalyticsServiceManager::InitServices() {
    MobileAnalytics::Current().CheckDependencies({this, &AnalyticsServiceManager::OnDependenciesChecked});
}

// On any status but Available no initialiser runs, so events that are waiting stay in the queue.
void AnalyticsServiceManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all of the analytics service's dependencies: {}", EnumName(status));
        return;
    }
    // Consent is asked afresh before each of the first three services; remote config depends on
    // its switch alone.
    if (usesMessaging && IsEnabled()) {
        InitMessaging();
    }
    if (usesAnalytics && IsEnabled()) {
        InitAnalytics();
    }
    if (usesDatabase && IsEnabled()) {
        InitDatabase();
    }
    if (usesRemoteConfig) {
        InitRemoteConfig();
    }
}

void AnalyticsServiceManager::InitAnalytics() {
    // Set before `DescribeUser`, which passes it to the service, and before `OnOpenApp`, which
    // carries it.
    state->userId = DeriveUserId();
    MobileAnalytics::Current().SetCollectionEnabled(true);
    DescribeUser();
    MobileAnalytics::Current().SetSessionTimeout(sessionTimeout);
    // Must be true before `OnOpenApp` is sent, or that event would join the end of the queue
    // instead of going out ahead of it.
    state->analyticsInitialized = true;
    DebugLog("Analytics initialized");
    // The handler takes a change of the variable as the end of the tutorial, so it is added only
    // while the value is still false.
    if (!FinishedTuto.Value()) {
        FinishedTuto.Body()->ChangeVariableEvent.AddOnce(this, &AnalyticsServiceManager::ReportFinishedTutorial);
    }
    SendEvents("OnOpenApp");
    // The queue is emptied before the first event goes out, so a second run of this method does
    // not send them again. `LogEvent` is used because `SendEvents` would put another time, level
    // and user id in front.
    for (const auto& [event, parameters] : std::exchange(state->FIFOEvents, {})) {
        LogEvent(event, parameters);
    }
}

void AnalyticsServiceManager::DescribeUser() const {
    SetUserProperty(MobileAnalytics::propertySignUpMethod, "Google");
    MobileAnalytics::Current().SetUserId(state->userId);
    SetUserProperty("engineUserID", Platform::EngineAnalytics::Current().UserId());
    SetUserProperty("userTimeZone", Clock::Current().UtcOffset().ToString());
    SetUserProperty("Language", Lexora::LanguageDetect::GetISODevice());
}

// Each loss of focus reports again, so the same unfinished step can be sent several times in one
// run.
void AnalyticsServiceManager::OnFocus(bool focused) {
    if (focused) {
        SendEvents("OnFocusApp");
    } else {
        ReportUnfinishedTutorial();
    }
}

void AnalyticsServiceManager::ReportUnfinishedTutorial() const {
    if (!FinishedTuto.Value()) {
        ReportTutorialStep(false);
    }
}

// The completion token follows only a step that could be reported; if no block was finished in
// this run, neither goes out.
void AnalyticsServiceManager::ReportFinishedTutorial() const {
    if (ReportTutorialStep(true)) {
        ZDAnalytics::Attribute(AttributionKeys::KeysFile::Tutorial_Completed_Android);
    }
}

void AnalyticsServiceManager::InitMessaging() {
    Cloud::Current().messageReceived.AddOnce(this, &AnalyticsServiceManager::OnMessageReceived);
    SubscribeNotification(topic);
    DebugLog("Messaging initialized");
    Cloud::Current().RequestPermission(Logging("RequestPermissionAsync"));
    // Set without waiting for the subscription or the permission, whose endings are only logged.
    state->messagingInitialized = true;
}

void AnalyticsServiceManager::SubscribeNotification(const std::string& topic) {
    Cloud::Current().Subscribe(topic, Logging("SubscribeAsync"));
}

void AnalyticsServiceManager::UnsubscribeNotification(const std::string& topic) {
    Cloud::Current().Unsubscribe(topic, Logging("UnsubscribeAsync"));
}

void AnalyticsServiceManager::ToggleTokenOnInit() const {
    Cloud::Current().tokenRegistrationOnInit = !Cloud::Current().tokenRegistrationOnInit;
}

// Only logs the message; a missing notification, channel or sender is skipped.
void AnalyticsServiceManager::OnMessageReceived(const Cloud::Message& message) {
    DebugLog("Received a new message");
    if (const auto& notification = message.notification) {
        DebugLog("title: " + notification->title);
        DebugLog("body: " + notification->body);
        if (notification->androidChannel) {
            DebugLog("android channel_id: " + *notification->androidChannel);
        }
    }
    if (!message.from.empty()) {
        DebugLog("from: " + message.from);
    }
}

// The entry is found by the identifier as the device gives it, not by the id from `DeriveUserId`.
void AnalyticsServiceManager::InitDatabase() {
    Cloud::Current().Watch("Users/" + Platform::Device::Current().Identifier(),
                           {this, &AnalyticsServiceManager::OnDatabaseChanged});
    state->databaseInitialized = true;
}

// Copies the remote properties into the preferences and the user properties, touching only those
// whose value differs from the stored one.
void AnalyticsServiceManager::OnDatabaseChanged(const Cloud::Snapshot& snapshot) const {
    if (snapshot.error) {
        Log::Error("{}", *snapshot.error);
        return;
    }
    // A text that does not parse becomes an empty node, which leaves the loop nothing to copy.
    const Node groups = Json::Parse(snapshot.json).value_or(Node{});
    const Node* group = groups.Find(MobileAnalytics::name);
    for (std::size_t index = 0; group && index < group->keys.size(); ++index) {
        const std::string& key = group->keys[index];
        // A key that was never stored reads as one space, so even an empty value differs from it
        // and is stored the first time.
        if (const std::string& value = group->items[index].text; value != Preferences::GetString(key, " ")) {
            Preferences::SetString(key, value);
            SetUserProperty(key, value);
        }
    }
}

void AnalyticsServiceManager::InitRemoteConfig() {
    const Parameters defaults{{"config_test_string", "default local string"},
                              {"config_test_int", 1},
                              {"config_test_float", 1.0},
                              {"config_test_bool", false}};
    // The flag is set by the completion, so it stays false while the defaults are still being
    // applied.
    const auto ready = [this](const Platform::Task&) {
        DebugLog("RemoteConfig configured and ready!");
        state->remoteConfigInitialized = true;
    };
    Cloud::Current().SetConfigDefaults(defaults, {this, ready});
}

// With no manager the completion is empty and the ending goes unlogged. The name is moved into the
// lambda because the task may end after the caller's string is gone.
Platform::Completion AnalyticsServiceManager::Logging(std::string operation) {
    AnalyticsServiceManager* manager = Instance().Get();
    if (!manager) {
        return {};
    }
    return {manager, [manager, operation = std::move(operation)](const Platform::Task& task) {
                manager->LogTaskCompletion(task, operation);
            }};
}

bool AnalyticsServiceManager::LogTaskCompletion(const Platform::Task& task, std::string_view operation) {
    using enum Platform::Task::Status;
    const auto ending = task.status == Completed  ? "completed"
                        : task.status == Canceled ? "canceled."
                                                  : "encounted an error.";
    DebugLog(fmt::format("{} {}", operation, ending));
    for (const std::string& error : task.errors) {
        DebugLog(error);
    }
    return task.status == Completed;
}

void AnalyticsServiceManager::DebugLog(std::string_view text) {
    Log::Info("{}", text);
    logText.append(text).push_back('\n');
    // Whole lines are dropped from the front, oldest first. With 16380 characters kept, a text of
    // 10 and its newline make 16391, which is over 16382; if the first line takes 100 with its
    // newline, 16291 remain. The newline appended above guarantees that `find` succeeds; without
    // one the erase would remove nothing and the loop would not end.
    while (logText.size() > kMaxLogSize) {
        logText.erase(0, logText.find('\n') + 1);
    }
}

} // namespace Zandoro
