#pragma once

#include "platform/Cloud.h"
#include "platform/local/Behaviour.h"

namespace Platform {

/// A cloud with nobody at the other end: requests complete, unless told to `fail`, `cancel` or stay `silent`, and no
/// message comes. Every watched path holds what is in the data folder's "database.json" when the watch begins.
class LocalCloud final : public Cloud {
public:
    void Subscribe(const std::string&, Completion done) override { Complete(std::move(done)); }
    void Unsubscribe(const std::string&, Completion done) override { Complete(std::move(done)); }
    void RequestPermission(Completion done) override { Complete(std::move(done)); }
    void SetConfigDefaults(const AnalyticsParameters&, Completion done) override { Complete(std::move(done)); }
    void Watch(const std::string& path, Engine::Callback<const Snapshot&> changed) override;

private:
    void Complete(Completion done) const;

    Behaviour behaviour{"cloud", {"fail", "cancel", "silent"}};
};

} // namespace Platform
