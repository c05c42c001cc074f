/*
 * Runs two started quests through QuestManager and checks that finishing one affects that quest
 * alone, and that a quest which was not started changes nothing.
 */
#include "economy/tasks/QuestManager.h"

#include "support/GameTest.h"

using namespace ZovodUzevodivo::Quests;

namespace {

using Tasks = GameTest;

TEST_F(Tasks, OnlyAnActiveTaskIsFinished) {
    QuestManager manager;
    manager.StartCustomActiveQuests({Quest::Promote, Quest::RepairDecoration});
    manager.FinishActiveQuest(Quest::PurchaseOutfit, true);
    ASSERT_EQ(manager.GetActiveQuests().Count(), 2);
    EXPECT_FALSE(manager.GetActiveQuests()[0].isRedeemed || manager.GetActiveQuests()[1].isRedeemed);

    // With false the finished quest stays listed and is marked redeemed; with true it leaves the
    // list, so the count falls from 2 to 1.
    manager.FinishActiveQuest(Quest::RepairDecoration, false);
    EXPECT_TRUE(manager.GetActiveQuest(Quest::RepairDecoration)->isRedeemed);
    manager.FinishActiveQuest(Quest::Promote, true);
    EXPECT_FALSE(manager.GetActiveQuest(Quest::Promote));
    EXPECT_EQ(manager.GetActiveQuests().Count(), 1);
}

} // namespace
