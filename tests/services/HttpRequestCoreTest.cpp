/*
 * Tests web requests from the component through curl to a small server on this machine and back. A
 * request is given a callback that stores the reply, and the test then runs frames until the reply
 * is there. The server notes each request in a record, which lets a test tell a request that was
 * refused before sending from one that failed on the way.
 */
#include "services/web/HttpRequestCore.h"

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "platform/local/CurlWeb.h"
#include "play/LoopbackServer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Kestrune::Http {
namespace {

using namespace std::chrono_literals;
using Engine::Text::Replace;
using Play::Record;

/// On real time and real sockets, unlike the play scripts.
class WebRequests : public GameTest {
protected:
    WebRequests() {
        Platform::Web::Install<Platform::CurlWeb>();
        Open("- {name: Web, components: {HttpRequestCore: {}}}");
    }

    /// The record has taken over the log.
    ~WebRequests() override { EXPECT_FALSE(record.HasFault()); }

    // Clears the last reply first; otherwise waiting for the next one would end at once with the
    // old one.
    HttpRequestCore::Finished Keep() {
        reply.reset();
        return {&listener, [this](const Reply& finished) { reply = finished; }};
    }

    /// Frames without game time, so that nothing times out.
    void RunUntil(const std::function<bool()>& done) {
        // Gives up after 20 seconds of real time without saying so; the caller notices by what it
        // checks next.
        for (const auto end = std::chrono::steady_clock::now() + 20s;
             !done() && std::chrono::steady_clock::now() < end;) {
            application->Frame(0);
            std::this_thread::sleep_for(1ms);
        }
    }

    Reply Get(std::string url) {
        HttpRequestCore::Instance()->HTTPGET(std::move(url), Keep());
        RunUntil([this] { return reply.has_value(); });
        // Throws if the wait ended without a reply, which fails the test.
        return reply.value();
    }

    // Declared before the server, which refers to it and so must be destroyed first.
    Record record{false};
    Play::LoopbackServer server{record};
    Engine::Tracked listener;
    std::optional<Reply> reply;
};

TEST_F(WebRequests, RefuseWhatIsUnsafe) {
    server.Serve("/small", {.status = 200, .body = "fish"});
    // One byte more than the largest reply that is accepted.
    server.Serve("/huge", {.status = 200, .body = std::string(Platform::CurlWeb::largestReply + 1, 'x')});
    EXPECT_EQ(Get(server.Address() + "/small").text, "fish");
    EXPECT_TRUE(Get(server.Address() + "/missing").IsHttpError());
    EXPECT_TRUE(Get(server.Address() + "/huge").IsNetworkError());

    // This address would reach the server too, but is not known to be this machine.
    const std::string disguised = Replace(server.Address(), "127.0.0.1", "127.0.0.1@0.0.0.0") + "/small";
    for (const std::string& url :
         {disguised, std::string("file:///etc/hostname"), std::string("/small"), std::string("http:///small")}) {
        EXPECT_TRUE(Get(url).IsNetworkError()) << url;
    }
    // The three requests to the server's own address; the four refused ones never reached it.
    EXPECT_EQ(record.Entries(Record::Kind::Request).size(), 3U);
}

TEST_F(WebRequests, PostSectionsButNothingWithoutACallback) {
    HttpRequestCore::Instance()->HTTPPOST(server.Address() + "/unheard", Form{}, {});
    HttpRequestCore::Instance()->HTTPPOST(server.Address() + "/up", Sections{{.name = "save", .data = "a&b"}}, Keep());
    RunUntil([this] { return reply.has_value(); });
    // The post without a callback was made first and still left no entry. The & arrives as part of
    // the value instead of starting another field.
    EXPECT_THAT(record.Entries(Record::Kind::Request),
                testing::ElementsAre(testing::Field(&Record::Entry::detail, "save=a&b")));
}

TEST_F(WebRequests, ThatHangHoldUpNeitherFramesNorTheEndOfTheRun) {
    server.Serve("/slow", {.hangs = true});
    HttpRequestCore::Instance()->HTTPGET(server.Address() + "/slow", Keep());
    // Waits until the server holds the request, so that what follows really meets one in flight.
    RunUntil([this] { return server.Hangs() == 1; });
    const auto start = std::chrono::steady_clock::now();
    Frame(100);
    NewRun();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    // The run ended with the request still open, and its callback was not called.
    EXPECT_FALSE(reply);
}

} // namespace
} // namespace Kestrune::Http
