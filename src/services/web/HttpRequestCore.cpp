/*
 * Turns each call into a request and a routine of its own, which sends it and polls the transfer
 * once a frame until there is a reply. The routines share no fields, so requests may overlap and
 * end in any order.
 */
#include "services/web/HttpRequestCore.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"

namespace Kestrune::Http {
namespace {

using namespace Engine;
using Platform::Web;
using Method = Web::Request::Method;

RunLocal<Ref<HttpRequestCore>> instance;

} // namespace

Ref<HttpRequestCore> HttpRequestCore::Instance() {
    return Scenes::FindCached(*instance);
}

void HttpRequestCore::HTTPGET(std::string url, Finished finished) {
    StartRoutine(Run({.url = std::move(url)}, std::move(finished)));
}

void HttpRequestCore::HTTPPOST(std::string url, Form form, Finished finished) {
    StartRoutine(
        Run({.url = std::move(url), .method = Method::PostForm, .form = std::move(form)}, std::move(finished)));
}

void HttpRequestCore::HTTPPOST(std::string url, Sections sections, Finished finished) {
    StartRoutine(Run({.url = std::move(url), .method = Method::PostMultipart, .sections = std::move(sections)},
                     std::move(finished)));
}

Routine HttpRequestCore::Run(Web::Request request, Finished finished) {
    if (!finished) {
        co_return;
    }
    // Owned by the routine, so it lives across the waits below.
    const std::unique_ptr<Web::Transfer> transfer = Web::Current().Send(request);
    std::optional<Reply> reply;
    // Waiting comes before the first poll, so the callback never runs inside the call that made
    // the request.
    while (!reply) {
        co_await NextFrame();
        reply = transfer->Poll();
    }
    finished(*reply);
}

} // namespace Kestrune::Http
