/*
 * Settles the outcome of each cloud request when it is made, then hands a copy to
 * `behaviour.Answer` for delivery.
 */
#include "platform/local/LocalCloud.h"

#include "engine/core/Files.h"

namespace Platform {
namespace {

constexpr const char* failure = "The local cloud was told to fail";

} // namespace

void LocalCloud::Watch(const std::string&, Engine::Callback<const Snapshot&> changed) {
    // A missing file gives empty `json` without an error. "fail" replaces the whole snapshot, so
    // an error never comes with data.
    Snapshot snapshot{.json = Engine::Files::Read(Engine::Files::DataFolder() / "database.json").value_or("")};
    if (behaviour.Is("fail")) {
        snapshot = {.error = failure};
    }
    behaviour.Answer([changed = std::move(changed), snapshot] { changed(snapshot); });
}

void LocalCloud::Complete(Completion done) const {
    // Success is the Task as it is first made; only "fail" and "cancel" change it.
    Task task;
    if (behaviour.Is("fail")) {
        task = {Task::Status::Faulted, {failure}};
    } else if (behaviour.Is("cancel")) {
        task.status = Task::Status::Canceled;
    }
    behaviour.Answer([done = std::move(done), task] { done(task); });
}

} // namespace Platform
