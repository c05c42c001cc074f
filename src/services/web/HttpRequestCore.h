#pragma once

#include "engine/scene/Component.h"
#include "platform/Web.h"

namespace Kestrune::Http {

using Reply = Platform::Web::Reply;
using Form = std::vector<Platform::Web::Field>;
using Sections = std::vector<Platform::Web::Section>;

/// The game's one way to its web services. Requests run side by side, and each calls back once, on a later frame,
/// however it ends. One without a callback is not sent.
class HttpRequestCore final : public Engine::Component {
public:
    using Finished = Engine::Callback<const Reply&>;

    /// Empty while the scene has none.
    static Engine::Ref<HttpRequestCore> Instance();

    void HTTPGET(std::string url, Finished finished);
    void HTTPPOST(std::string url, Form form, Finished finished);
    void HTTPPOST(std::string url, Sections sections, Finished finished);

private:
    Engine::Routine Run(Platform::Web::Request request, Finished finished);
};

} // namespace Kestrune::Http
