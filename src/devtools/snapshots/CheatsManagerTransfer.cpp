/*
 * Exchanges snapshots with the developer service by form posts. Upload, download and subscription
 * each build a form, hand it to Post and have the reply examined by a function of their own, which
 * parses it through Read. The answer types default to a refusal, so a failed request needs no
 * separate path. Uploads and downloads report their outcome through the events in Happenings; a
 * subscription is only noted in Preferences and the log.
 */
#include "devtools/CheatsManager.h"
#include "engine/Application.h"
#include "engine/assets/Settings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "platform/Device.h"
#include "services/web/HttpRequestCore.h"

namespace Zandoro {

using namespace Engine;
using Kestrune::Http::Form;
using Kestrune::Http::HttpRequestCore;
using Kestrune::Http::Reply;

struct CheatsManager::Response {
    static void Describe(Type<Response>& type) {
        type.Field("success", &Response::success)
            .Field("reply", &Response::reply)
            .Field("message", &Response::message)
            .Field("id", &Response::id)
            .Field("lastInsertedId", &Response::lastInsertedId);
    }

    /// Non-zero when accepted.
    int success = 0;
    std::string reply;
    std::string message;
    int id = 0;
    int lastInsertedId = 0;
};

struct CheatsManager::SnapshotResponce {
    static void Describe(Type<SnapshotResponce>& type) { type.Field("idSnapshot", &SnapshotResponce::idSnapshot); }

    // Negative means that no number was given, which OnUploadSuccess treats as a failure.
    int idSnapshot = -1;
};

struct CheatsManager::SnapshotMessageResponce {
    static void Describe(Type<SnapshotMessageResponce>& type) {
        type.Field("success", &SnapshotMessageResponce::success).Field("message", &SnapshotMessageResponce::message);
    }

    int success = 0;
    std::optional<SnapshotResponce> message;
};

// A downloaded snapshot, with the save itself in json. RecordOf rejects the defaults of idSnapshot
// and json, so an answer that lacks either is not stored.
struct CheatsManager::Snapshot {
    static void Describe(Type<Snapshot>& type) {
        type.Field("idSnapshot", &Snapshot::idSnapshot)
            .Field("idGame", &Snapshot::idGame)
            .Field("name", &Snapshot::name)
            .Field("description", &Snapshot::description)
            .Field("idDevice", &Snapshot::idDevice)
            .Field("deviceDescription", &Snapshot::deviceDescription)
            .Field("OS", &Snapshot::OS)
            .Field("version", &Snapshot::version)
            .Field("creationTime", &Snapshot::creationTime)
            .Field("json", &Snapshot::json);
    }

    int idSnapshot = -1;
    int idGame = 0;
    std::string name;
    std::string description;
    int idDevice = 0;
    std::string deviceDescription;
    std::string OS;
    std::string version;
    std::string creationTime;
    std::string json;
};

struct CheatsManager::SnapshotData {
    static void Describe(Type<SnapshotData>& type) {
        type.Field("success", &SnapshotData::success).Field("message", &SnapshotData::message);
    }

    // OnDownloadSuccess takes exactly 1 as success, while for the other answers any non-zero value
    // will do.
    int success = 0;
    std::optional<Snapshot> message;
};

namespace {

using Response = CheatsManager::Response;
using Snapshot = CheatsManager::Snapshot;

/// A request that failed, or whose reply is of another shape, reads as a refusal.
template <class Answer>
Answer Read(const Reply& reply) {
    Log::Info("{}", reply.IsNetworkError() ? reply.error : reply.text);
    // An HTTP error counts as failed even if its body would parse.
    const bool failed = reply.IsNetworkError() || reply.IsHttpError();
    return (failed ? std::nullopt : Json::FromJson<Answer>(reply.text)).value_or(Answer{});
}

// Without an HttpRequestCore instance nothing is sent and finished is not called, so no event is
// raised.
void Post(std::string_view path, Form form, HttpRequestCore::Finished finished) {
    if (const auto runner = HttpRequestCore::Instance()) {
        runner->HTTPPOST(Settings::Get("hosts.service") + std::string(path), std::move(form), std::move(finished));
    }
}

// The reply's text decides which answer is read; wasUpdate only picks the failure event when the
// reply is not recognised. UploadSnapshot also calls this without any request, when the save
// cannot be read.
void OnUploadSuccess(const Reply& reply, const Ref<SnapShot>& record, bool wasUpdate) {
    const CheatsManager::Events& events = CheatsManager::Happenings();
    if (Text::Contains(reply.text, "Update")) {
        (Read<Response>(reply).success != 0 ? events.OnUpdateSetSuccess : events.OnUpdateSetFail).Raise();
    } else if (const auto [success, message] = Read<CheatsManager::SnapshotMessageResponce>(reply);
               success != 0 && message && message->idSnapshot >= 0) {
        // Here and not in the popup, which may have closed by now.
        if (record) {
            // Makes the next upload of this record an update: after 12 here, UploadSnapshot sends
            // 12 as idSnapshot.
            record->idServer = message->idSnapshot;
            record->important = true;
            CheatsManager::SaveDB();
        }
        // Raised even when the record is gone by now, as the service did accept the snapshot.
        events.OnUploadSetSuccess.Raise(message->idSnapshot);
    } else {
        (wasUpdate ? events.OnUpdateSetFail : events.OnUploadSetFail).Raise();
    }
}

std::optional<SnapShot> RecordOf(const Snapshot& download) {
    const auto made = DateTime::Parse(download.creationTime);
    // One unusable part makes the whole download fail, even if the service reported success.
    if (!made || download.idSnapshot < 0 || download.json.empty()) {
        return std::nullopt;
    }
    SnapShot record;
    record.idServer = download.idSnapshot;
    record.timestamp = made->Ticks();
    // The file is named after the creation time, not after the name that the snapshot has on the
    // service.
    record.file = SnapShot::FileNameFor(*made);
    record.type = TypeSH::online;
    record.author = download.deviceDescription;
    record.name = download.name;
    record.description = download.description;
    record.important = true;
    record.version = download.version;
    record.os = download.OS;
    return record;
}

void OnDownloadSuccess(const CheatsManager& manager, const Reply& reply) {
    const auto [success, message] = Read<CheatsManager::SnapshotData>(reply);
    const auto record = success == 1 && message ? RecordOf(*message) : std::nullopt;
    // A record exists only if message does, so message->json can be read here. Without an index
    // nothing is stored, and the download counts as failed.
    const bool stored = record && manager.ReciveSnapshot(message->json, *record);
    (stored ? CheatsManager::Happenings().OnDownloadSetSuccess : CheatsManager::Happenings().OnDownloadSetFail).Raise();
}

void OnSusbcribedSuccess(const Reply& reply) {
    const Response answer = Read<Response>(reply);
    const int success = answer.success;
    // A refusal with this text means that the device was registered earlier, and counts as
    // subscribed. A failed request has an empty message and ends as not subscribed.
    const bool wasKnown = Text::Contains(answer.message, "Duplicate entry");
    if (success == 0 && !wasKnown) {
        Log::Info("Not subscribed");
        return;
    }
    Preferences::SetInt(CheatsManager::registeredKey, 1);
    Log::Info("{}", success != 0 ? "Subscribed" : "Already subscribed");
}

} // namespace

void CheatsManager::UploadSnapshot(const Ref<SnapShot>& record, std::optional<std::string> save) const {
    if (!record) {
        return;
    }
    // Settled before sending, since the record may be changed or gone when the reply comes.
    const bool isUpdate = record->idServer != -1;
    // A save handed in by the caller takes precedence over the record's file.
    if (!save) {
        save = record->GetJSON();
    }
    if (!save) {
        // Takes the same path as a refused request, so listeners get the usual failure event.
        OnUploadSuccess({.error = "The snapshot's file cannot be read"}, record, isUpdate);
        return;
    }
    Form form{{"json", *save},
              {"name", record->name},
              {"description", record->description},
              {"deviceUniqueIdentifier", Platform::Device::Current().Identifier()},
              {"version", std::string(Application::Version())},
              {"idGame", std::to_string(idGame)},
              {"creationTime", record->Timestamp().ToString()}};
    if (isUpdate) {
        // Only an update names a number; a new snapshot gets its own from the reply.
        form.insert(form.begin(), {"idSnapshot", std::to_string(record->idServer)});
    }
    Post("/api/survey/public/AddSnapshot", std::move(form),
         {this, [record, isUpdate](const Reply& reply) { OnUploadSuccess(reply, record, isUpdate); }});
}

void CheatsManager::DownloadSnapshot(std::string_view number) const {
    Log::Info("{}", number);
    // Input that is not a number ends here, without a request or an event.
    if (const auto id = Numbers::ParseInt(number)) {
        Log::Info("{}", *id);
        Post(
            "/api/survey/public/GetSnapshot",
            {{"idSnapshot", std::to_string(*id)}, {"deviceUniqueIdentifier", Platform::Device::Current().Identifier()}},
            {this, [this](const Reply& reply) { OnDownloadSuccess(*this, reply); }});
    }
}

// Does not look at registeredKey, so it is up to the caller whether to ask again.
void CheatsManager::SubscribeMe() {
    Platform::Device& device = Platform::Device::Current();
    Post("/api/survey/cheats/AddDevice",
         {{"uniqueDeviceId", device.Identifier()},
          {"deviceDescription", device.Model()},
          {"OS", "Android"},
          {"idUser", "1"}},
         OnSusbcribedSuccess);
}

} // namespace Zandoro
