/*
 * Opens the game scene with an added tag and reads its label before the local store has prices,
 * once it has them, and after the tag is enabled again. The text sheet and the scene are written
 * first, because both are needed when the game scene opens.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "platform/local/LocalServices.h"
#include "restaurant/FloorTest.h"

namespace {

using namespace Engine;

/// A price written into a text of the player's language, before and after the store has its prices.
class PriceTag : public FloorTest {
protected:
    PriceTag() {
        Platform::InstallLocalServices();
        Write("Texts/Tag.yaml",
              "asset: TextSheet\ntexts:\n  T_Only: {en: \"Only {0}!\", es: \"¡Solo {0}!\", ja: \"{0}\"}");
        Write("Scenes/Game/95-Tag.yaml", "- {name: Tag, components: {Label: {}, IAPCustomTag_EditorHelper: {product: "
                                         "pack1, costIAP: ., localizationKey: T_Only}}}");
    }

    static std::string Shown() { return At("Tag")->Get<Label>()->Text(); }
};

TEST_F(PriceTag, ShowsNoPriceInItsTextUntilTheStoreIsReadyAndThenThePlainPrice) {
    Engine::Scenes::OpenFirst("Game");
    EXPECT_EQ(Shown(), "Only --!");
    Wait(1);
    EXPECT_EQ(Shown(), "0.99 USD");
    // Switching the tag off and on makes it write its text anew, now with the price in the
    // sentence.
    At("Tag")->SetActive(false);
    At("Tag")->SetActive(true);
    EXPECT_EQ(Shown(), "Only 0.99 USD!");
}

} // namespace
