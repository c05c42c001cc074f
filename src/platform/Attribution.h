#pragma once

#include "platform/AnalyticsParameter.h"
#include "platform/Service.h"

namespace Platform {

/// Tells the advertisers who brought a player what that player went on to do.
class Attribution : public Service<Attribution> {
public:
    struct Event {
        struct Revenue {
            double amount = 0;
            std::string currency;
        };

        /// What records call it, since the token is never written down.
        std::string name;
        std::string token;
        /// Sent as texts.
        AnalyticsParameters partnerParameters;
        std::optional<Revenue> revenue;
    };

    virtual void Track(const Event& /*event*/) {}
    /// Cannot be undone.
    virtual void ForgetDevice() {}
};

} // namespace Platform
