#pragma once

#include "platform/Web.h"

namespace Platform {

/// Real HTTP. Certificates are always checked, plain http goes only to this machine, and a redirect only to https.
class CurlWeb : public Web {
public:
    static constexpr double timeoutSeconds = 30;
    static constexpr std::size_t largestReply = 8 * 1024 * 1024;

    std::unique_ptr<Transfer> Send(const Request& request) override;
};

} // namespace Platform
