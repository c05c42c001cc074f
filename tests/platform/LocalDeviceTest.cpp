/*
 * Checks that the device identifier is stable across instances and that addresses are opened by
 * scheme.
 */
#include "platform/local/LocalDevice.h"

#include "support/EngineTest.h"

namespace Platform {
namespace {

using TheDevice = EngineTest;

TEST_F(TheDevice, KeepsItsIdentifier) {
    EXPECT_EQ(LocalDevice().Identifier(), LocalDevice().Identifier());
}

TEST_F(TheDevice, OpensOnlyWebMailAndMarketAddresses) {
    LocalDevice device;
    EXPECT_TRUE(device.OpenAddress("https://example.org"));
    EXPECT_TRUE(device.OpenAddress("mailto:help@example.org"));
    // The scheme has to match as a whole, so httpx fails despite its beginning, as do paths,
    // options and empty text.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help", "httpx://example.org", ""}) {
        EXPECT_FALSE(device.OpenAddress(address)) << address;
    }
}

} // namespace
} // namespace Platform
