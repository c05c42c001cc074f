/*
 * Sends a video request or a web post for a script and keeps the outcome as text. Both calls
 * return before their answer need be there; their callbacks end in `Note`, whose count and text
 * the script reads.
 */
#include "play/ServiceProbe.h"

#include <fmt/core.h>

#include "engine/assets/Settings.h"
#include "framework/Orvik.h"
#include "services/ads/ToolAdsManager.h"
#include "services/web/HttpRequestCore.h"

namespace Play {

using namespace Kestrune::Http;

void ServiceProbe::Describe(Engine::Type<ServiceProbe>& type) {
    type.State("answers", &ServiceProbe::answers)
        .State("answer", &ServiceProbe::answer)
        .Method("AskForVideo", &ServiceProbe::AskForVideo)
        .Method("Post", &ServiceProbe::Post);
}

void ServiceProbe::AskForVideo(std::string placement) {
    const auto note = [this](const Zandoro::PlacementReward& reward, bool completed) {
        Note(completed ? "completed " + reward.PlacementName : "not completed");
    };
    Zandoro::Orvik::Ads()->ShowVideoAd({this, note}, std::move(placement));
}

void ServiceProbe::Post(std::string path, std::string text) {
    const auto note = [this](const Reply& reply) {
        Note(reply.IsNetworkError() ? "network error" : fmt::format("{} {}", reply.status, reply.text));
    };
    // The host is looked up at each post, so a loopback server that the session has set up by then
    // is the one asked.
    const std::string url = Engine::Settings::Get("hosts.api") + std::move(path);
    HttpRequestCore::Instance()->HTTPPOST(url, Form{{"text", std::move(text)}}, {this, note});
}

void ServiceProbe::Note(std::string what) {
    // The count tells a script that a new answer came even when its text equals the last one.
    ++answers;
    answer = std::move(what);
}

} // namespace Play
