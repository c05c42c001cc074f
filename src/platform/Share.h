#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>

namespace Platform {

/// The system's way to pass a picture and a text to other programs.
class Share : public Service<Share> {
public:
    struct Media {
        std::string title;
        std::string text;
        /// The bytes of a PNG file.
        std::string png;
        std::string fileName;
        std::string link;
    };

    /// Told how it went, in the system's words, on a later frame; this fallback never answers.
    virtual void ShareMedia(const Media& /*media*/, std::function<void(const std::string& result)> /*done*/) {}
};

} // namespace Platform
