/*
 * Turns attribution calls into lines of the event file, flattening partner parameters and revenue
 * into one list.
 */
#pragma once

#include "platform/Attribution.h"
#include "platform/local/EventFile.h"

namespace Platform {

/// Writes the channel "attribution" of the event file.
class LocalAttribution final : public Attribution {
public:
    void Track(const Event& event) override {
        AnalyticsParameters parameters;
        for (const AnalyticsParameter& parameter : event.partnerParameters) {
            // Partner values are written as text, whatever their type; the revenue amount below is
            // passed on as it is.
            parameters.emplace_back(parameter.name, parameter.Text());
        }
        // Without revenue neither key is written, which keeps such an event distinct from one that
        // earned zero.
        if (event.revenue) {
            parameters.emplace_back("revenue", event.revenue->amount);
            parameters.emplace_back("currency", event.revenue->currency);
        }
        EventFile::Write(channel, event.name, parameters);
    }

    void ForgetDevice() override { EventFile::Write(channel, "ForgetDevice", {}); }

private:
    static constexpr std::string_view channel = "attribution";
};

} // namespace Platform
