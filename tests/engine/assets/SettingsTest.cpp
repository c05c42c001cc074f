/*
 * Lays a user's file and then a single key=value text over the content's settings.yaml, and reads
 * back the merged values. The fixture writes the base settings first, since a later source may
 * only give keys that exist there.
 */
#include "engine/assets/Settings.h"

#include "engine/core/Problems.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using namespace testing;

class SettingsTest : public EngineTest {
protected:
    SettingsTest() { Write("settings.yaml", "hosts: {api: a, web: b}\ncode: c\nempty:"); }

    void ApplyUserFile(std::string_view text) const {
        ASSERT_TRUE(Files::Replace(config.Path() / "settings.yaml", text));
        Settings::ApplyFile(config.Path() / "settings.yaml");
    }

    Files::TemporaryFolder config;
};

TEST_F(SettingsTest, LaterSourcesOverrideKeyByKey) {
    ApplyUserFile("hosts: {api: user}\ncode: user");
    // Split at the first equals sign, so the key is code and the value x=y.
    Settings::Apply("code=x=y");
    EXPECT_EQ(Settings::Get("hosts.api"), "user");
    EXPECT_EQ(Settings::Get("hosts.web"), "b");
    EXPECT_EQ(Settings::Get("code"), "x=y");
    EXPECT_EQ(Settings::Get("empty"), "");
}

TEST_F(SettingsTest, AMisspeltKeyIsNamedWithoutItsValue) {
    EXPECT_THAT([&] { ApplyUserFile("code: c\ncoed: secret"); },
                ThrowsMessage<ContentError>(EndsWith("settings.yaml:2: there is no setting coed")));
    // Text without an equals sign may be a value typed alone, so the message must not repeat it.
    EXPECT_THAT([] { Settings::Apply("secret"); }, ThrowsMessage<ContentError>(Not(HasSubstr("secret"))));
}

} // namespace
} // namespace Engine
