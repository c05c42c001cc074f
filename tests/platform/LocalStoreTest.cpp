/*
 * Checks that product titles follow the language of a locale and fall back to English.
 */
#include "platform/local/LocalStore.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(TheLocalStore, NamesItsProductsInTheDeviceLanguage) {
    // Region and separator make no difference: "es-MX" and "es" agree, and "ja_JP" is understood.
    const struct {
        const char* locale;
        const char* title;
    } cases[] = {
        {"en-US", "Treasure of Coins"}, {"es-MX", "Tesoro de monedas"}, {"es", "Tesoro de monedas"},
        {"ja_JP", "コインの宝箱"},      {"fr-FR", "Treasure of Coins"}, {"", "Treasure of Coins"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(LocalStore::TitleOf("com.zandoro.pack3", each.locale), each.title) << each.locale;
    }
    // An unknown product has no fallback title.
    EXPECT_EQ(LocalStore::TitleOf("com.zandoro.nothing", "es-ES"), "");
}

} // namespace
} // namespace Platform
