#pragma once

#include "engine/core/Event.h"
#include "platform/AnalyticsParameter.h"

/// Where every analytics channel ends: a file in the data folder with one line of JSON for each event. Nothing leaves
/// the machine.
namespace Platform::EventFile {

inline constexpr std::string_view fileName = "analytics.jsonl";
/// Beyond this many bytes the older half is dropped.
inline constexpr std::size_t largestSize = 512 * 1024;

/// `user` is what the channel knows of the player.
void Write(std::string_view channel, std::string_view event, const AnalyticsParameters& parameters,
           const AnalyticsParameters& user = {});
/// Tells the tools each event's channel, name and parameters.
Engine::Event<std::string_view, std::string_view, const AnalyticsParameters&>& Written();

} // namespace Platform::EventFile
