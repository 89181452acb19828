// The record's shared rule for starting a chapter (the router, the driver and the evidence review use it).
#include <gtest/gtest.h>

#include "game/state/passedData.h"
#include "game/state/recordRules.h"

namespace tamsel {
namespace {

TEST(StartChapterRecord, TakesTheChapterAndStepAndLeavesTheKindOfNextScene) {
    PassedData d;
    d.currentScene = "MooreConversation";
    d.nextSceneType = "Conversation";
    d.nextScene = "WrapUp";
    d.nextSceneId = 46;
    EXPECT_TRUE(startChapterRecord(d));
    EXPECT_EQ(d.currentScene, "WrapUp");
    EXPECT_EQ(d.ConversationJSON, "ConversationData/WrapUp.json");
    EXPECT_EQ(d.ConversationData, "ConversationData.WrapUp");
    EXPECT_EQ(d.ConversationSceneId, 46);
    EXPECT_FALSE(d.nextScene);
    EXPECT_EQ(d.nextSceneId, 1); // the next chapter starts at its first step unless told otherwise
    EXPECT_EQ(d.nextSceneType, "Conversation");
}

TEST(StartChapterRecord, WithoutAStepStartsAtTheFirstAndSaysSo) {
    PassedData d;
    d.nextScene = "KylerRomp";
    EXPECT_FALSE(startChapterRecord(d));
    EXPECT_EQ(d.currentScene, "KylerRomp");
    EXPECT_EQ(d.ConversationSceneId, 1);
    EXPECT_EQ(d.nextSceneId, 1);
}

} // namespace
} // namespace tamsel
