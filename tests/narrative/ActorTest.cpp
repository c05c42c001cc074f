/*
 * Checks how actors and props take on their look from data and how a figure answers a tap. The
 * first test drives a table of influences through LoadConfigurationById and notes which properties
 * of a sprite renderer changed. The others look at the sorting order of a group and at the taps
 * that start a flowchart, which is observed through a counter in its variables.
 */
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "flowchart/Flowchart.h"
#include "narrative/NInteractionController.h"
#include "narrative/NarrativeTest.h"
#include "narrative/actors/NActorActivityController.h"

namespace {

using namespace Engine;
using namespace Kestrune::NarrativeEngine;

using Actors = NarrativeTest;

TEST_F(Actors, AConfigurationSetsWhatItsInfluenceAllowsOnEachFamily) {
    struct Case {
        const char* influence;
        const char* part;
        /// Of sprite, order, colour and place.
        std::string changed;
    };
    // The index of a row is the id of its configuration, both in the YAML and in the call that
    // loads it. Influences combine: Cloth alone changes everything on a part named Cloth, but with
    // ClothHat it leaves that part alone and reaches Cloth_hat_a instead.
    const Case cases[] = {
        {"Sprite", "Sprite_a", "socp"},
        {"Sprite, Cloth", "Sprite_a", ""},
        {"Hair", "Hair", "socp"},
        {"HairWithoutColor", "Hair", "sop"},
        {"HairColor", "Hair", "c"},
        {"Skin", "SkinCloth", "c"},
        {"Cloth", "SkinCloth", ""},
        {"SkinMovable, SkinSprite", "SkinCloth", "sp"},
        {"Item", "Item_a", "sop"},
        {"Cloth", "Cloth", "socp"},
        {"Cloth, ClothHat", "Cloth", ""},
        {"Cloth, ClothHat", "Cloth_hat_a", "sop"},
        {"Cloth, Naked", "Cloth", "s"},
        {"LayeredCloth", "Cloth", "socp"},
        {"ClothLayeredSortingOnly, ClothLayeredPositionOnly", "Cloth", "op"},
    };
    std::string configurations;
    for (const Case& row : cases) {
        // Each configuration asks for all four changes, so a letter missing from the result is due
        // to the influence and the part name, not to the data.
        configurations += fmt::format(
            "- {{id: {}, influence: [{}], configurationChunks: [{{targetGameObjectName: {}, sortingOrder: 7, "
            "sprite: Art/Cast/pim#head, color: '#ff0000', positionOffSet: [1, 2], extraObjects: [{{}}]}}]}}\n",
            &row - cases, row.influence, row.part);
    }
    Write("ActorConfigurations/Ann.yaml",
          "asset: ActorVisualConfiguration\ncharacter: Test/Ann\nconfigurations:\n" + configurations);
    Begin("", "[{name: Actor, components: {NActorActivityController: {character: !template Test/Ann }}, children: "
              "[{name: Part, "
              "components: {SpriteRenderer: {sprite: Art/Cast/pim#body}}}]}]");

    for (const Case& row : cases) {
        // A new copy for each row keeps the changes of one row out of the next. Its renderer is
        // then renamed, because a configuration finds its target by object name.
        const Ref<NActorActivityController> actor = Instantiate(At("Actor")->Get<NActorActivityController>());
        const Ref<SpriteRenderer> part = actor->Owner().FindInChildren<SpriteRenderer>();
        const Ref<Sprite> before = part->Sprite();
        part->Owner().SetName(row.part);
        actor->LoadConfigurationById(static_cast<int>(&row - cases));
        // Spells the changes in the order of the table. For HairColor only the colour differs from
        // the default, which gives "c".
        EXPECT_EQ(fmt::format("{}{}{}{}", part->Sprite() == before ? "" : "s", part->SortingOrder() == 7 ? "o" : "",
                              part->Color() == Color{} ? "" : "c",
                              part->Owner().LocalPosition() == Vec2(1, 2) ? "p" : ""),
                  row.changed)
            << row.influence << " on " << row.part;
        // The single entry in extraObjects adds a child even in rows where no property changes.
        EXPECT_EQ(part->Owner().ChildCount(), 1);
        actor->CleanRenderersChilds();
        EXPECT_EQ(part->Owner().ChildCount(), 0);
    }
}

TEST_F(Actors, SortingFollowsDepth) {
    Begin("", "[{name: Prop, components: {NActivityController: {fakeOffset: 0.25}}, children: [{name: Group, z: 0.1, "
              "components: {SortingGroup: {sortingOrder: 9}}}]}]");
    // The authored order of 9 must not survive; the group's place in depth decides the result.
    EXPECT_EQ(At("Prop/Group")->Get<SortingGroup>()->SortingOrder(), 1);
}

TEST_F(Actors, ATapStartsTheDialogueUnlessItIsTooSoonOrLandedElsewhere) {
    Add(1001, "prioritizeWhenAppearDateChange: true, priorityRemoveTrigger: Interaction", "Test/Ann", "Chat");
    // Replaces the figure that Add wrote, which has no NInteractionController, so it has to come
    // after Add.
    Write("Test/Figure1001.yaml",
          "components: {NInteractionController: {}, NActivityController: {data: Test/1001, interactionController: .}}");
    Write("StoryflowFlowcharts/Chat.yaml",
          "components: {OrvikFlowchart: {script: {variables: {talks: 0}, Init: [SetVariable: talks += 1]}}}");
    Begin();
    // Setting even the default range marks the date as recently changed. The accepted tap below
    // clears that mark, while the one that lands on the parent leaves it.
    Rules(1001).SetAppearDateRange(NDateRange::Default());
    Enter(1);
    const Ref<Object> ann = SceneManager::CurrentScene()->GetGeneratedActivityControllerById(1001)->Owner();
    // Init adds 1 to talks at each start, so the return value is the number of dialogues begun so
    // far.
    const auto talksAfterTap = [&](const Ref<Object>& hit) {
        ann->Get<NInteractionController>()->OnPointerClick({.hit = hit});
        return At("Chat(Clone)")->Get<Flow::Flowchart>()->GetIntegerVariable("talks");
    };

    EXPECT_EQ(talksAfterTap(ann->Parent()), 0);
    EXPECT_TRUE(Rules(1001).AppearDateRecentlyChanged());
    EXPECT_EQ(talksAfterTap(ann), 1);
    EXPECT_FALSE(Rules(1001).AppearDateRecentlyChanged());
    // A tap 0.3 seconds after the accepted one is ignored, and one at 0.5 seconds counts. The
    // ignored tap does not restart the wait, or the last one, only 0.2 seconds later, would fail
    // too.
    Wait(0.3);
    EXPECT_EQ(talksAfterTap(ann), 1);
    Wait(0.2);
    EXPECT_EQ(talksAfterTap(ann), 2);
}

} // namespace
