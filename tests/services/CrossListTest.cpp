/*
 * Tests that a list of cross promotion titles fills its entries in order, shows as many as there
 * are titles and keeps them when a later event brings none. The scene is written out in the test,
 * and the titles arrive by raising the success event by hand.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zandoro {
namespace {

using namespace Engine;
using Kestrune::NetPromo::OrvikGame;
namespace CrossPromotionState = Kestrune::NetPromo::CrossPromotionState;

class CrossList : public GameTest {};

TEST_F(CrossList, ShowsTheTitlesItHasAndKeepsThemWhenNoneArrive) {
    Open(R"(
- name: List
  components: {OrvikCrossList: {items: [Game0, Game1, Game2]}}
  children:
    - name: Game0
      active: false
      components: {OrvikCrossGameEntry: {gameName: Name}}
      children: [{name: Name, components: {Label: {}, OrvikCrossGameName: {label: .}}}]
    # An entry that lacks its parts still takes its title.
    - {name: Game1, active: false, components: {OrvikCrossGameEntry: {}}}
    - {name: Game2, active: false, components: {OrvikCrossGameEntry: {}}}
)");
    // Gives the list a frame to start up before the event is raised.
    Frame(1);
    // Two titles for three entries: the first two are shown and the third stays hidden.
    const List<OrvikGame> titles{{.name = "Tidepool Tales"}, {.name = "Harbour Lights"}};
    CrossPromotionState::SuccessGamesEvent().Raise(&titles);
    EXPECT_TRUE(At("List/Game0")->IsActive());
    EXPECT_TRUE(At("List/Game1")->IsActive());
    EXPECT_FALSE(At("List/Game2")->IsActive());
    EXPECT_EQ(At("List/Game0/Name")->Get<Label>()->Text(), "Tidepool Tales");

    // A null list stands for an answer without titles; it must neither hide the entries nor clear
    // their names.
    CrossPromotionState::SuccessGamesEvent().Raise(nullptr);
    EXPECT_TRUE(At("List/Game0")->IsActive());
    EXPECT_TRUE(At("List/Game1")->IsActive());
    EXPECT_EQ(At("List/Game0/Name")->Get<Label>()->Text(), "Tidepool Tales");
}

} // namespace
} // namespace Zandoro
