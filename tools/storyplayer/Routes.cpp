/*
 * Holds the table of play-throughs and the lookups that read it. A route is plain data: a name, a
 * sentence on what it tries, the answers it fixes, a list of names and the picks it makes on
 * screens. findRoute turns a name into an entry of the table, and answerFor and picks then
 * question that entry while the story is played. All matching is by exact text, so chapter names
 * and pick phrases must be spelt just as the caller asks for them; one that differs is never found
 * and gives no message here.
 */
#include "tools/storyplayer/Routes.h"

namespace storyplayer {

// Gives the answer this route fixes for one question. Chapter and scene are needed together
// because scene numbers repeat between chapters: 23 is used under both HollyConversation and
// MooreConversation. On the route flirt, MooreConversation 23 gives 3, while HollyConversation 23
// has no entry and gives 0.
int Route::answerFor(const std::string& chapter, int scene) const {
    // The first match wins, so a second entry for the same chapter and scene in one route would
    // have no effect. Change the existing entry instead of adding another.
    for (const auto& a : answers)
        if (chapter == a.chapter && scene == a.scene) return a.answer;
    // 0 means the route has nothing to say about this question. The answers in the table start at
    // 1, so the two cannot be confused; an entry with answer 0 would look like no entry at all.
    // The main route fixes no answers and gets here for each question.
    return 0;
}

// Tells whether the route holds this exact pair of screen and phrase. A screen may appear more
// than once, and each phrase is asked for separately: traps says true for investigateScene with
// "hotelWally: spring the trap" and also with "investigateHollyHouse: spring the trap".
bool Route::picks(const std::string& screen, const std::string& what) const {
    // The phrase is compared whole and not taken apart. Words such as "once", "never" or "after"
    // inside it have no effect here; they mean something only to the caller that asks with the
    // same phrase, so rewording one means changing both places.
    for (const auto& [s, w] : screenPicks)
        if (screen == s && what == w) return true;
    // Also the result for a route without screen picks, such as main or kylerFriend.
    return false;
}

// Answers that differ from the main line, by chapter and scene, as the chapters ask them.
const std::vector<Route>& routes() {
    // Built on the first call and kept until the program ends. The fields are filled by position:
    // name, description, answers as chapter, scene and answer, the list of names, then picks as
    // screen and phrase. williamsHeld and weekRunsOut add a last text saying why their case starts
    // over. A field put in the middle of Route would therefore shift the values in each row. Rows
    // can combine the picks of others: trainingAllWrong has those of trainingRetried and
    // trainingNoShots, and williamsLateHollyKilled has those of williamsLate and hollyKilled.
    static const std::vector<Route> table = {
        {"main", "the main line: first answers, each question asked again taking the next", {}, {}, {}},
        {"hollyKilled", "Holly does not survive the warehouse: Tamsel shoots in the standoff", {}, {},
         {{"investigateScene", "shootingWally: shoot"}}},
        {"hollyKilledNoShoes", "Holly does not survive the warehouse, and Williams was never asked if he'd know the man again",
         {{"WilliamsConversation", 17, 2}}, {}, {{"investigateScene", "shootingWally: shoot"}}},
        {"goonShot", "the goon is shot at the warehouse", {}, {}, {{"investigateScene", "shootingGoon: shoot"}}},
        {"trainingRetried", "the training failed (a find left out), repeated and passed", {}, {},
         {{"investigateScene", "shootingTraining: leave out TrainInvest2 once"}}},
        {"trainingBook", "the training failed, and Kyler's book read instead of a second try", {{"TrainingFinish", 15, 2}}, {},
         {{"investigateScene", "shootingTraining: leave out TrainInvest2 once"}}},
        {"traps", "the crime scenes' traps sprung: the hotel's lift and Holly's back door", {}, {},
         {{"investigateScene", "hotelWally: spring the trap"}, {"investigateScene", "investigateHollyHouse: spring the trap"}}},
        {"williamsHeld", "the clinic never visited, so Williams is still held on Wednesday night and the case starts over",
         {}, {}, {{"PDACaseView", "only explore"}, {"displayMap", "never Haight-Ashbury-Clinic"}},
         "the clinic is never visited, so the second case starts over each time Williams's deadline passes"},
        {"weekRunsOut", "the warehouse case only explored, never solved, so the week runs out and the case starts over",
         {}, {}, {{"PDACaseView", "only explore"}},
         "the case is never solved, so it starts over each time the week runs out"},
        {"workLate", "the warehouse case never left by Stop Working, so bed time comes on the case screen", {}, {},
         {{"PDACaseView", "never StopWorking"}}},
        {"kylerFriend", "friends with Holly and Moore, so with Kyler",
         {{"HollyConversation", 23, 1}, {"MooreConversation", 23, 1}}, {"HollyRapportTeacher", "MooreRapportBike"}, {}},
        {"mooreFirst", "friends with Moore first and Holly after, so Kyler's breakfast follows Holly's interview; "
                       "his warning answered coldly, and at breakfast trust said to work both ways",
         {{"HollyConversation", 23, 1}, {"MooreConversation", 23, 1}, {"KylerHollyWarning", 6, 2}, {"KylerRomp", 5, 2}},
         {"HollyRapportTeacher", "MooreRapportBike"},
         {{"PDACaseView", "HollyRapportTeacher after MooreGoodFriends"}}},
        {"hollyFriend", "Holly's friendship alone, and asked again",
         {{"HollyConversation", 23, 1}, {"HollyConversation", 92, 1}, {"MooreConversation", 23, 2}},
         {"HollyRapportTeacher", "MooreRapportBike"}, {}},
        {"mooreFriend", "Moore's friendship alone, and asked again; Kyler's warning about it answered coldly",
         {{"MooreConversation", 23, 1}, {"MooreConversation", 92, 1}, {"HollyConversation", 23, 2}, {"KylerHollyWarning", 6, 2}},
         {"HollyRapportTeacher", "MooreRapportBike"}, {}},
        {"flirt", "a flirt with Moore in the bike talk, denied when Kyler asks about it the next morning",
         {{"MooreConversation", 23, 3}, {"KylerCafeSexWithMoore", 3, 1}}, {"MooreRapportBike"}, {}},
        {"flirtOwned", "a flirt with Moore in the bike talk while Williams is still held, called rapport when Kyler asks about it",
         {{"MooreConversation", 23, 3}, {"KylerCafeSexWithMoore", 3, 2}}, {"MooreRapportBike"},
         {{"displayMap", "never Haight-Ashbury-Clinic"}}},
        {"searchOverheated", "Moore's first search loaded with full scans until the rig overheats; the help desk, then the case again",
         {}, {}, {{"B3scanATest", "overheat once"}}},
        {"warehouseAgain", "the forced window missed at the warehouse, and a drive back from the city map to find it",
         {}, {}, {{"investigateScene", "mooreWarehouse: leave out MWInvest3 once"}, {"displayMap", "back to MooresWarehouse"}}},
        {"otherAnswers", "the second answer wherever a conversation asks",
         {{"RameshMorningCall", 4, 2}, {"TrainingConversation", 4, 2}, {"KylerFieldMeetingA", 6, 2},
          {"KylerFieldMeetingB", 4, 2}, {"WallyConfrontA", 7, 2}, {"TamselAfterHotel", 7, 2},
          {"NewCaseCoffeeShop", 7, 2}, {"CallJonathanScotch", 14, 2}, {"KylerCafeSexWithMoore", 3, 2},
          {"MooreHollyConversation", 8, 2}, {"MooreHollyConversation", 21, 2}, {"HollyConversation", 34, 2},
          {"MooreConversation", 34, 2}, {"WilliamsConversation", 7, 2}, {"KylerHollyWarning", 6, 2},
          {"KylerRomp", 5, 2}, {"HollyConversation", 14, 2}, {"HollyConversation", 45, 2}, {"HollyConversation", 57, 2},
          {"HollyConversation", 63, 2}, {"MooreConversation", 43, 2}, {"MooreConversation", 55, 2},
          {"MooreConversation", 67, 2}, {"MooreConversation", 73, 2}, {"WilliamsConversation", 17, 2}},
         {}, {}},
        {"hollyPressedFirst", "Holly's house asked before the teacher talk and pressed hard, so the talk makes no friend",
         {{"HollyConversation", 34, 2}, {"HollyConversation", 23, 1}, {"HollyConversation", 63, 2}}, {"HollyHouse", "HollyRapportTeacher"},
         {{"PDACaseView", "HollyRapportTeacher after HollyHouseComplete"}}},
        {"hollyChilled", "Holly met coldly at Moore's, then won over by the teacher talk",
         {{"MooreHollyConversation", 21, 2}, {"HollyConversation", 23, 1}}, {"HollyRapportTeacher"}, {}},
        {"mooreDoubtedFirst", "Moore doubted over the insurance before the bike talk, which then makes no friend",
         {{"MooreConversation", 34, 2}, {"MooreConversation", 23, 1}}, {"MooreQuestionInsurance", "MooreRapportBike"},
         {{"PDACaseView", "MooreRapportBike after MooreQuestionInsuranceComplete"}}},
        {"mooreAccused", "Moore asked straight out where he was at the first meeting, then won over by the bike talk",
         {{"MooreHollyConversation", 8, 2}, {"MooreConversation", 23, 1}}, {"MooreRapportBike"}, {}},
        {"escortFirst", "Holly asked about her profile before the night of the fire", {}, {"HollyEscort"},
         {{"PDACaseView", "HollyNightOfFire after HollyEscortComplete"}}},
        {"phoneRecords", "Moore's phone records run before Holly's alibi is put to him", {}, {"MooreSearchHollyAlibi"}, {}},
        {"supplierFirst", "Moore asked who sold him the scotch before the appraiser is called", {}, {},
         {{"PDACaseView", "the appraiser after the supplier"}}},
        {"policySlowly", "the policy studied one morning and the appraiser called the next, so Kyler's calls speak of each",
         {{"MooreConversation", 73, 2}}, {}, {{"PDACaseView", "the policy one step a morning"}, {"PDACaseView", "MooreQuestionSupplier after MooreInsuranceD"}}},
        {"trainingHeadShots", "the training shot at the heads, failed for too few body hits, repeated and passed", {}, {},
         {{"investigateScene", "shootingTraining: at the heads once"}}},
        {"trainingNoShots", "the training failed by holding fire on the range, repeated and passed", {}, {},
         {{"investigateScene", "shootingTraining: hold fire once"}}},
        {"trainingAllWrong", "the training failed by a find left out and fire held, so Ramesh names both faults", {}, {},
         {{"investigateScene", "shootingTraining: leave out TrainInvest2 once"}, {"investigateScene", "shootingTraining: hold fire once"}}},
        {"ladderMissed", "the ladder missed at the warehouse, so Kyler hears only of glass; found on a drive back", {}, {},
         {{"investigateScene", "mooreWarehouse: leave out MWInvest1 once"}, {"displayMap", "back to MooresWarehouse"}}},
        {"ashesFirst", "Moore asked why anyone would burn him out before the appraiser is called, who then proves him right",
         {{"MooreConversation", 43, 2}}, {"MooreQuestionLadder"}, {{"PDACaseView", "the appraiser after the supplier"}}},
        {"escortBookings", "Moore's old mail searched in full before Holly's alibi is put to him", {}, {"MooreSearchEscort"}, {}},
        {"escortProfile", "Holly's second profile found and her work asked about before Moore is asked about her alibi", {},
         {"HollyEscortProfile", "HollyEscort"}, {{"PDACaseView", "MooreQuestionHollyAlibi after HollyEscortComplete"}}},
        {"hollyPhoneFirst", "Holly's phone records run before her night of the fire is asked", {},
         {"HollyPhoneRecords", "HollyNightOfFire"}, {}},
        {"williamsLate", "the clinic never visited but the case solved, so Williams walks out only on Wally's word; Holly's friendship while he is still held",
         {{"HollyConversation", 23, 1}}, {"HollyRapportTeacher"},
         {{"displayMap", "never Haight-Ashbury-Clinic"}}},
        {"williamsLateHollyKilled", "the clinic never visited, the case solved, and Holly lost in the standoff", {}, {},
         {{"displayMap", "never Haight-Ashbury-Clinic"}, {"investigateScene", "shootingWally: shoot"}}},
    };
    // Callers share this one table by const reference and meet the routes in the order written,
    // with main first.
    return table;
}

// Finds a route by its exact name, with case counting. The pointer leads into the table that
// routes() keeps, so it stays valid for the whole run and must not be deleted. Names should stay
// unique, since only the first route with a given name can be found here.
const Route* findRoute(const std::string& name) {
    // The loop must take each route by reference. With a copy, the address returned would be that
    // of a loop variable that is gone once the function returns.
    for (const auto& r : routes())
        if (name == r.name) return &r;
    // An unknown name gives null and does not fall back on main, so the caller has to test the
    // result before using it.
    return nullptr;
}

} // namespace storyplayer
