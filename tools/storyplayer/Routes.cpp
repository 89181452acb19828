#include "tools/storyplayer/Routes.h"

namespace storyplayer {

int Route::answerFor(const std::string& chapter, int scene) const {
    for (const auto& a : answers)
        if (chapter == a.chapter && scene == a.scene) return a.answer;
    return 0;
}

// Answers that differ from the main line, by chapter and scene, as the chapters ask them.
const std::vector<Route>& routes() {
    static const std::vector<Route> table = {
        {"main", "the main line: first answers, each question asked again taking the next", {}, {}, {}},
        {"hollyKilled", "Holly does not survive the warehouse", {}, {}, {{"investigateScene", "shootingWally: Holly is hit"}}},
        {"goonShot", "the goon is shot at the warehouse", {}, {}, {{"investigateScene", "shootingGoon: shoot the goon"}}},
        {"trainingRetried", "the training failed, then passed", {{"TrainingFinish", 15, 2}}, {},
         {{"investigateScene", "shootingTraining: miss an item the first time"}}},
        {"williamsNotFreed", "Williams not freed in time: the second case restarts", {}, {},
         {{"PDACaseView", "stop working every day without freeing Williams"}}},
        {"helpDesk", "a search overheats and the help desk is called", {}, {},
         {{"PDACaseView", "start a full search"}, {"B3scanATest", "let the load meter overheat"}}},
        {"kylerFriend", "friends with Holly and Moore, so with Kyler",
         {{"HollyConversation", 23, 1}, {"MooreConversation", 23, 1}}, {}, {{"PDACaseView", "interview Holly and Moore"}}},
        {"hollyFriend", "Holly's friendship alone, and asked again",
         {{"HollyConversation", 23, 1}, {"HollyConversation", 92, 1}, {"MooreConversation", 23, 2}}, {},
         {{"PDACaseView", "interview Holly twice"}}},
        {"mooreFriend", "Moore's friendship alone, and asked again",
         {{"MooreConversation", 23, 1}, {"MooreConversation", 92, 1}, {"HollyConversation", 23, 2}}, {},
         {{"PDACaseView", "interview Moore twice"}}},
        {"otherAnswers", "the second answer wherever a conversation asks",
         {{"RameshMorningCall", 4, 2}, {"TrainingConversation", 4, 2}, {"KylerFieldMeetingA", 6, 2},
          {"KylerFieldMeetingB", 4, 2}, {"WallyConfrontA", 7, 2}, {"TamselAfterHotel", 7, 2},
          {"NewCaseCoffeeShop", 7, 2}, {"CallJonathanScotch", 14, 2}, {"KylerCafeSexWithMoore", 3, 2},
          {"MooreHollyConversation", 8, 2}, {"KylerHollyWarning", 6, 2}, {"KylerRomp", 5, 2}},
         {}, {}},
    };
    return table;
}

const Route* findRoute(const std::string& name) {
    for (const auto& r : routes())
        if (name == r.name) return &r;
    return nullptr;
}

} // namespace storyplayer
