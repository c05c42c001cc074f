#pragma once

#include "platform/AnalyticsParameter.h"
#include "services/KeysFile.h"

/// How the game reports what the player does.
namespace Zandoro::ZDAnalytics {

using Parameters = Platform::AnalyticsParameters;

/// To the engine analytics alone, if the player agrees.
void Send(std::string_view event);
/// To the analytics service, as texts, and to the engine analytics, if the player agrees:
/// `Send("Room Unlocked", {{"Room_Name", name}, {"Day_Unlocked", day}})`.
void Send(std::string_view event, const Parameters& parameters);

// These two pass the consent gate by.

/// To the engine analytics, whose own switches still count.
void SendDirectly(std::string_view event, const Parameters& parameters = {});
/// To the attribution service: `Attribute(AttributionKeys::KeysFile::Level_Android, {{"Level", level}})`.
void Attribute(const AccountKey& token, Parameters partnerParameters = {});

} // namespace Zandoro::ZDAnalytics
