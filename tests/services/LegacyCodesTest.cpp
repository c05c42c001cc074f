/*
 * Sends codes from an OrvikNetInputField to a loopback HTTP server and reads the answers back from
 * the field's text input. The constructor installs the web and device layers and stores the
 * server's address in hosts.claims before it opens the scene. Requests are noted in a Record,
 * which lets a test tell a code that was sent from one that the field settled by itself. The
 * traffic is real, so the waits run on the steady clock and keep calling the application's frame
 * while they last.
 */
#include "services/codes/OrvikNetActions.h"

#include "engine/assets/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextInput.h"
#include "platform/local/CurlWeb.h"
#include "platform/local/LocalDevice.h"
#include "play/LoopbackServer.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Kestrune::NetPromo {
namespace {

using namespace std::chrono_literals;
using Play::Record;
using testing::ElementsAre, testing::Field, testing::IsEmpty;

/// The older code field against a real server: it shows what comes back, grants nothing, and keeps its own words.
class LegacyCodes : public GameTest {
protected:
    LegacyCodes() {
        Platform::Web::Install<Platform::CurlWeb>();
        Platform::Device::Install<Platform::LocalDevice>();
        Engine::Settings::Set("hosts.claims", server.Address());
        Open(R"(
- {name: Web, components: {HttpRequestCore: {}, OrvikNetActions: {}}}
- name: CrossInterstitial
  components: {OrvikCrossInterstatial: {gameName: Scamperloo, tutorialFinishedPrefKey: Tutorial, uiGO: /CrossInterstitial/UI}}
  children: [{name: UI}]
- {name: CrossPromo, components: {OrvikCrossActions: {interstitial: /CrossInterstitial}}}
- {name: Legacy, use: Interface/TextInput, components: {OrvikNetInputField: {secretKeys: [{secret: OpenSesame}]}}})");
        field = Engine::Scenes::Find<OrvikNetInputField>();
    }

    // Runs after the test body, so a fault noted in the record at any point fails the test in
    // which it happened.
    ~LegacyCodes() override { EXPECT_FALSE(record.HasFault()); }

    /// Sends the code, and waits on real time for the field to show an answer.
    std::string Claim(const std::string& code) {
        const Engine::Ref<Engine::TextInput> input = field->Owner().Get<Engine::TextInput>();
        input->SetTextQuietly(code);
        field->CallPromoCode();
        // Ends as soon as the text differs from the code that was sent, or after five seconds. On
        // a timeout the code itself is returned, so the caller's comparison fails instead of
        // hanging.
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             input->Text() == code && std::chrono::steady_clock::now() < end;) {
            application->Frame(0);
            std::this_thread::sleep_for(1ms);
        }
        return input->Text();
    }

    // Must be declared before the server, which is built from it: members are destroyed in reverse
    // order, so the record outlives the server.
    Record record{false};
    Play::LoopbackServer server{record};
    Engine::Ref<OrvikNetInputField> field;
};

TEST_F(LegacyCodes, ShowTheAnswerOfOurTitleOnly) {
    server.Serve(
        std::string(OrvikNetActions::path),
        {.status = 200,
         .body =
             R"({"game": "Scamperloo", "reply": "Well found!", "bundles": [{"reward_type": "COINS", "quantity": 9}]})"});
    EXPECT_EQ(Claim("Sea Shell"), "Well found!");
    EXPECT_THAT(record.Entries(Record::Kind::Request),
                ElementsAre(Field(&Record::Entry::detail, testing::EndsWith("&reward=Sea Shell&gameName=Scamperloo"))));

    // This answer names another game than the gameName in the scene, so its reply is replaced by
    // the field's own words.
    server.Serve(std::string(OrvikNetActions::path), {.status = 200, .body = R"({"game": "zandoro", "reply": "Hi"})"});
    EXPECT_EQ(Claim("other"), "Wrong game!");
    // An empty body, an array and a cut-off object all come with status 200, yet none of them
    // holds an answer that can be read.
    for (const std::string body : {"", "[1, 2]", R"({"game": )"}) {
        server.Serve(std::string(OrvikNetActions::path), {.status = 200, .body = body});
        EXPECT_EQ(Claim("broken"), "u.u") << body;
    }
}

TEST_F(LegacyCodes, KeepTheirOwnWordsAndTheServicesErrors) {
    const Engine::Ref<Engine::TextInput> input = field->Owner().Get<Engine::TextInput>();
    const auto send = [&](const std::string& code) {
        input->SetTextQuietly(code);
        field->CallPromoCode();
        return input->Text();
    };
    EXPECT_EQ(send("ReloadRoomDeal"), "Cheater cheater!");
    // A secret is only counted; the field keeps it.
    EXPECT_EQ(send("opensesame"), "opensesame");
    // An empty record proves that both codes were settled inside CallPromoCode. It also shows that
    // opensesame matched the scene's OpenSesame in spite of its case.
    EXPECT_THAT(record.Entries(Record::Kind::Request), IsEmpty());

    // A redirect that was not followed is no answer either, whatever its body.
    const int statuses[] = {500, 302};
    // The record is not emptied between rounds, so sent is the running total: 1 for status 500 and
    // 2 for 302.
    for (std::size_t sent = 1; const int status : statuses) {
        server.Serve(std::string(OrvikNetActions::path),
                     {.status = status, .body = R"({"game": "Scamperloo", "reply": "Hi"})"});
        send("failing");
        // The text is expected to stay as it is, so it cannot tell when the code went out; the
        // number of requests can.
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             record.Entries(Record::Kind::Request).size() < sent && std::chrono::steady_clock::now() < end;) {
            application->Frame(0);
            std::this_thread::sleep_for(1ms);
        }
        // Time for the answer to come back, and be ignored.
        for (const auto end = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < end;) {
            application->Frame(0);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(input->Text(), "failing") << status;
        EXPECT_EQ(record.Entries(Record::Kind::Request).size(), sent++);
    }
}

} // namespace
} // namespace Kestrune::NetPromo
