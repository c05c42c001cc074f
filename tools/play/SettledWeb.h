#pragma once

#include "platform/local/CurlWeb.h"

namespace Play {

class LoopbackServer;

/// Real HTTP on a virtual clock, which would outrun it. A request to the loopback server is settled in the frame after
/// it was sent: answered, or known to hang. Any other is a network error, so a script never reaches the net.
class SettledWeb final : public Platform::CurlWeb {
public:
    explicit SettledWeb(const LoopbackServer& server) : server(server) {}

    std::unique_ptr<Transfer> Send(const Request& request) override;

private:
    const LoopbackServer& server;
};

} // namespace Play
