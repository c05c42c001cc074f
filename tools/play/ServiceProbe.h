#pragma once

#include "engine/scene/Component.h"

namespace Play {

/// Lets a fixture's buttons ask for a video or a web page, and a script read what came of it.
class ServiceProbe final : public Engine::Component {
public:
    static void Describe(Engine::Type<ServiceProbe>& type);

private:
    void AskForVideo(std::string placement);
    void Post(std::string path, std::string text);
    void Note(std::string what);

    int answers = 0;
    /// The last one.
    std::string answer;
};

} // namespace Play
