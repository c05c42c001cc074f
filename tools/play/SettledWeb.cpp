/*
 * Makes a web transfer finish within one poll by waiting in real time, while the virtual clock
 * stands still. `Send` wraps only requests to the loopback server.
 */
#include "play/SettledWeb.h"

#include "play/LoopbackServer.h"

namespace Play {
namespace {

using Platform::Web;

class SettledTransfer final : public Web::Transfer {
public:
    SettledTransfer(std::unique_ptr<Transfer> real, const LoopbackServer& server)
        : real(std::move(real)), server(server) {}

    std::optional<Web::Reply> Poll() override {
        const int hangsBefore = server.Hangs();
        std::optional<Web::Reply> reply = real->Poll();
        while (!reply && !hangs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A rise in the server's count of hanging requests ends the wait; the flag stays set,
            // so later polls ask once without blocking.
            hangs = server.Hangs() != hangsBefore;
            reply = real->Poll();
        }
        return reply;
    }

private:
    std::unique_ptr<Transfer> real;
    const LoopbackServer& server;
    bool hangs = false;
};

} // namespace

std::unique_ptr<Web::Transfer> SettledWeb::Send(const Request& request) {
    // The slash ends the address, so that one ending in port 80 does not match port 8080.
    if (!request.url.starts_with(server.Address() + "/")) {
        return std::make_unique<Transfer>();
    }
    return std::make_unique<SettledTransfer>(CurlWeb::Send(request), server);
}

} // namespace Play
