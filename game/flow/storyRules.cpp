// The story rules as one table, read side by side with the plot: each row is the finished scene (and the
// investigation, where it matters) and what follows it.
#include "game/flow/storyRules.h"
#include "game/state/gameTime.h"

#include <algorithm>

#include "game/case/iData.h"
#include "game/state/GameContext.h"
#include "game/state/recordRules.h"
#include "game/save/fileSave.h"
#include "game/toolkit/SheetDescriptor.h"
#include "game/state/storyFlags.h"
#include "game/state/storyNames.h"

namespace tamsel {

using namespace music;

namespace {

constexpr const char* kKylerSheetImage = "evidenceUI/CaseKyler.png";
constexpr const char* kMooreSheetImage = "evidenceUI/CaseBurningMacK.png";
// Saved by nightMissesDeadline and read back by rule 46, which picks the case restart over the
// resume when it is set.
constexpr const char* kWilliamsFailed = "WilliamsFailed";
// Rule 46 spells this chapter name out as a literal, so a rename has to change both or the morning
// call would find no rule after it.
constexpr const char* kMorningHelp = "KylerMorningHelp";

// The sheet image and its descriptor are set together because they describe the same picture. The
// record keeps a plain pointer into ctx.sheets, so the descriptor must outlive its use there. Rule
// 20 makes the same pair for the second case.
void kylerEvidenceSheet(RuleSteps& r) {
    r.data().evidenceSpriteData = kKylerSheetImage;
    r.ctx.myGlobalVariables.evidencesheetData = &r.ctx.sheets->get("evidenceUI.CaseKyler");
}

// The night passes in the sleep rule; going to bed after midnight wakes the same day.
void nightPasses(RuleSteps& r) {
    // Before 8:00 the sleeper gets eight hours and keeps the minutes: 1:40 becomes 9:40 on the
    // same day.
    if (r.hour() < 8) {
        r.clock(r.hour() + 8, r.data().minutes.value_or(0));
    } else {
        // From 8:00 on, the wake-up time is fixed: 22:30 on day 3 becomes 8:15 on day 4. A record
        // without an hour reads as 8 and takes this path too.
        r.clock(8, 15);
        r.dayPlus(1);
    }
}

// Every night of the second case is measured against its deadline on the day it falls, whether Tamsel goes
// to bed or the router jumps to the next morning: Williams still held from Wednesday night on, or any Sunday
// night, fails the case. Returns whether this night failed it.
bool nightMissesDeadline(RuleSteps& r) {
    // Must run before the day is advanced, since it judges the night by the day that is ending. It
    // leaves the clock and the day alone; its one effect is the saved failure flag, which rule 46
    // acts on later.
    const bool held = !r.flag(flags::kWilliamsFreeAComplete);
    // With Williams held, day 2 still passes and day 3 fails. Day 7 fails even when he is free. An
    // unset day reads as 1 and so misses nothing.
    const bool missed = (held && r.dayNow() > 2) || r.dayNow() == 7;
    if (missed) r.save(kWilliamsFailed);
    return missed;
}

// A jump from an interview to the next morning passes a night like one in bed: after a night that missed the
// deadline the morning is Kyler's call that ends the case, not the chapter the interview earned.
void nextMorning(RuleSteps& r, const char* chapter) {
    // Asked before dayPlus: a Tuesday interview is judged as day 2 and passes, while after the
    // step it would count as day 3 and fail a night early.
    const bool missed = nightMissesDeadline(r);
    r.clock(8, 15);
    r.dayPlus(1);
    // The missed case leads to rule 46, which finds the failure flag and restarts the case. Flags
    // that the calling rule saved or removed beforehand stay as they are.
    r.conversation(missed ? kMorningHelp : chapter, 1);
}

// Handles the bedtime scenes of rule 49 in two passes: first it picks the usual chapter for the
// case in hand, then the call about Holly may replace that choice. The clock moves last, and not
// at all when the call comes.
void sleepRule(RuleSteps& r) {
    if (r.data().currentInvestigate == names::kKylerCase) {
        r.conversation("KylerFieldMeetingB", 1);
        r.music(P1);
        r.branch("a");
    } else {
        // The result is not needed here, because the morning call is the next chapter either way;
        // the saved flag decides in rule 46 how the case goes on.
        nightMissesDeadline(r);
        r.conversation(kMorningHelp, 1);
        r.branch("b");
    }
    // Overrides the chapter chosen above and returns before nightPasses, because rule 47 sets the
    // hour and day itself once the call is over. Letting the night pass here as well would advance
    // the time twice.
    if (r.flag(flags::kHollyEricEvansComplete) || r.flag(flags::kMooreQuestionSupplierComplete)) {
        r.conversation("KylerGotoHollyCall", 1);
        r.branch("c");
        return;
    }
    nightPasses(r);
}

// The first matching row wins, so order matters. A null investigation accepts whatever key is in
// the record, and an empty scene list accepts whatever scene. Rows 24 and 25 have no scene, so a
// leftover key of theirs would hide the rows below them.
const std::vector<StoryRule> kRules = {
    {"1", {names::kNewGame}, nullptr, [](RuleSteps& r) {
         r.perm("GameStarted");
         r.save(flags::kGameStarted);
         r.conversation("RameshMorningCall", 1);
         r.music(P1);
     }},
    {"2", {names::kInvestigateScene}, "shootingTraining", [](RuleSteps& r) {
         // Passing needs all three items and a clean shoot. With the items found but kHeadShotFail
         // set, neither TrainPassed nor FindItemFail is saved; with an item missing, FindItemFail
         // is saved however the shooting went. Rule 9 judges the outcome after the TrainingFinish
         // chapter.
         const bool failed = !r.flag(flags::kTrainPerfectHits) || r.flag(flags::kHeadShotFail);
         if (r.flag(flags::kTrainInvest1) && r.flag(flags::kTrainInvest2) && r.flag(flags::kTrainInvest3)) {
             if (!failed) r.save("TrainPassed");
         } else {
             r.save("FindItemFail");
         }
         r.conversation("TrainingFinish", 1);
         r.music(Theme);
     }},
    {"3", {"failedInvestigate"}, "hotelWally", [](RuleSteps& r) { r.investigate("hotelWally"); }},
    {"4", {"failedInvestigate"}, "shootingHotel", [](RuleSteps& r) {
         // Unless WallyPassed is true, the same shooting is set up again, so the player repeats it
         // until it is passed.
         if (r.data().WallyPassed == true) {
             r.conversation("TamselAfterHotel", 1);
             r.music(Tense);
         } else {
             r.investigate("shootingHotel");
         }
     }},
    {"5", {"TamselAfterHotel"}, nullptr, [](RuleSteps& r) {
         r.conversation("NewCaseCoffeeShop", 1);
         r.music(P2);
     }},
    {"6", {"InvestMooreWarehouse"}, nullptr, [](RuleSteps& r) { r.next(names::next::kWarehouseMap); }},
    {"7", {names::kInvestigateScene}, "hotelWally", [](RuleSteps& r) {
         r.conversation("WallyConfrontA", 1);
         r.music(P1);
     }},
    {"8", {"WallyConfrontA"}, nullptr, [](RuleSteps& r) { r.investigate("shootingHotel"); }},
    {"9", {"TrainingFinish"}, nullptr, [](RuleSteps& r) {
         r.day(4);
         r.clock(8, 0);
         if (r.flag("TrainPassed") || r.flag(flags::kTrainFailBook)) {
             r.data().travelMinutes = 30;
             r.data().travelTimeText = "Traveling to meeting with Agent Kyler...";
             // The drive is not a chapter, so its name is put into currentScene by hand; rule 10
             // looks for it there to start the meeting.
             r.data().currentScene = "DriveMeetKylerA";
             r.next(names::next::kDriveScreen);
         } else {
             // The training is repeated from a clean slate.
             r.eraseData();
             // Has to come after the erase, so that the repeated training still counts as a
             // started game.
             r.save(flags::kGameStarted);
             // The repeat enters the conversation at step 10, where the first run through rule 43
             // enters at step 1.
             r.conversation("TrainingConversation", 10);
         }
     }},
    {"10", {"DriveMeetKylerA"}, nullptr, [](RuleSteps& r) {
         r.conversation("KylerFieldMeetingA", 1);
         r.music(P2);
     }},
    {"11", {"CallHelpDesk"}, nullptr, [](RuleSteps& r) {
         // Gives no step, so nextSceneId keeps what the record already holds; startChapter deals
         // with a record that has none.
         r.conversation("HelpDeskNew");
         r.music(P2);
     }},
    {"12", {"HelpDeskNew"}, nullptr, [](RuleSteps& r) {
         const int minutes = r.data().minutes.value_or(0);
         // Adds four hours but stops at 23, so the day never has to change: 15:20 becomes 19:20,
         // and 22:10 becomes 23:10.
         r.clock(r.hour() < 20 ? r.hour() + 4 : 23, minutes);
         r.next(names::next::kResumeCase);
     }},
    {"13", {"KylerFieldMeetingA"}, nullptr, [](RuleSteps& r) {
         r.day(4);
         r.clock(19, 0);
         r.conversation("TamselHomeAssignmentA", 1);
     }},
    {"14", {"AtFBIDay", "AtHomeDay"}, nullptr, [](RuleSteps& r) { r.next(names::next::kResumeCase); }},
    {"15", {"TamselHomeAssignmentA"}, nullptr, [](RuleSteps& r) {
         kylerEvidenceSheet(r);
         // This key makes sleepRule choose KylerFieldMeetingB instead of the morning call.
         r.data().currentInvestigate = names::kKylerCase;
         r.next(names::next::kResumeCase);
     }},
    {"16", {"TamselHomeAssignmentB"}, nullptr, [](RuleSteps& r) {
         kylerEvidenceSheet(r);
         r.save(flags::kKylerPhotoPublished);
         r.next(names::next::kResumeCase);
     }},
    {"17", {"WilliamsConversation"}, nullptr, [](RuleSteps& r) {
         r.plusMinutes(45);
         // The flag is saved on the first visit, so Kyler's call follows that one, and later
         // visits go straight back to the map.
         if (!r.flag(flags::kHAClinicActive)) {
             r.save(flags::kHAClinicActive);
             r.conversation("PostWilliamsKylerCall", 1);
         } else {
             r.next(names::next::kWarehouseMap);
         }
     }},
    {"18", {"PostWilliamsKylerCall"}, nullptr, [](RuleSteps& r) {
         r.plusMinutes(10);
         r.next(names::next::kWarehouseMap);
     }},
    {"19", {"HAClinicWilliams"}, nullptr, [](RuleSteps& r) {
         r.plusMinutes(60);
         r.save("HAClinicComplete");
         r.next(names::next::kWarehouseMap);
     }},
    {"20", {"NewCaseCoffeeShop"}, nullptr, [](RuleSteps& r) {
         // The second case starts its week at day 1, and the deadline in nightMissesDeadline
         // counts on that numbering.
         r.day(1);
         r.clock(9, 5);
         r.data().mapId = 1;
         r.data().evidenceSpriteData = kMooreSheetImage;
         r.ctx.myGlobalVariables.evidencesheetData = &r.ctx.sheets->get("evidenceUI.CaseBurningMacK");
         r.next(names::next::kShowMap);
     }},
    {"21", {"WrapUp"}, nullptr, [](RuleSteps& r) {
         r.perm("GameFinished");
         // Copies the friendships still standing at the end into the permanent store. Rules 37 and
         // 40 remove both flags when they lead to KylerRomp, so they must have been earned again
         // to be copied here.
         if (r.flag(flags::kHollyGoodFriend)) r.perm(flags::kHollyGoodFriend);
         if (r.flag(flags::kMooreGoodFriends)) r.perm(flags::kMooreGoodFriends);
         r.data().nextScene = "";
         r.next(names::next::kEndGame);
     }},
    {"22", {names::kInvestigateScene}, "mooreWarehouse", [](RuleSteps& r) {
         // Saved ahead of the early return below, so that a find made on a repeated visit to the
         // warehouse counts too.
         if (r.flag(flags::kMWInvest1)) r.save("MooreQuestionLadder");
         // kMooreActive is saved on the first pass, so a later visit skips the introduction
         // chapter and returns to the map.
         if (r.flag(flags::kMooreActive)) {
             r.next(names::next::kShowMap);
             return;
         }
         r.save(flags::kMooreActive);
         r.save(flags::kWilliamsActive);
         r.data().evidenceSpriteData = kMooreSheetImage;
         r.data().currentInvestigate = "mooreWarehouse";
         r.conversation("PostWarehouseInvestigate", 1);
     }},
    {"23", {names::kInvestigateScene}, "investigateHollyHouse", [](RuleSteps& r) {
         r.conversation("MooreDead", 1);
         r.music(P1);
     }},
    {"24", {}, "shootingWally", [](RuleSteps& r) {
         // This row matches on the key alone. Left in place, the key would match here again after
         // the Holly chapter, and rule 28 would not be reached.
         r.data().currentInvestigate = "";
         const bool lives = r.flag(flags::kHollyLives);
         if (!lives) r.perm("HollyDead");
         r.conversation(lives ? "WarehouseHollyLives" : "WarehouseHollyKilled", 1);
         r.music(P2);
     }},
    {"25", {}, "shootingGoon", [](RuleSteps& r) {
         // Cleared for the same reason as in rule 24: otherwise the chapters of rules 26 and 27
         // would land here again.
         r.data().currentInvestigate = "";
         // Without kNoGoonShot the story goes through TamselShootsBarrel and ShootGoon back into
         // this shooting, by rules 27 and 30. With it, ForkLiftRunIn leads on to WrapUp.
         r.conversation(r.flag(flags::kNoGoonShot) ? "ForkLiftRunIn" : "TamselShootsBarrel", 1);
         r.music(P1);
     }},
    {"26", {"ForkLiftRunIn"}, nullptr, [](RuleSteps& r) {
         // One chapter holds both endings: it starts at step 1 when Holly lives and at step 46
         // when she does not. Rule 21 follows either way.
         r.conversation("WrapUp", r.flag(flags::kHollyLives) ? 1 : 46);
         r.music(P2);
     }},
    {"27", {"TamselShootsBarrel"}, nullptr, [](RuleSteps& r) {
         r.conversation("ShootGoon", 1);
         r.music(P1);
     }},
    {"28", {"WarehouseHollyLives", "WarehouseHollyKilled"}, nullptr, [](RuleSteps& r) {
         r.investigate("investigateWallyW");
         r.music(Theme);
     }},
    {"29", {names::kInvestigateScene}, "investigateWallyW", [](RuleSteps& r) {
         r.conversation("ShootGoon", 1);
         r.music(P1);
     }},
    {"30", {"ShootGoon"}, nullptr, [](RuleSteps& r) {
         r.investigate("shootingGoon");
         r.music(Theme);
     }},
    {"31", {"MooreDead"}, nullptr, [](RuleSteps& r) {
         r.conversation("WallyShower", 1);
         r.music(Tense);
     }},
    {"32", {"WallyShower"}, nullptr, [](RuleSteps& r) { r.conversation("WarehouseEricIntro", 1); }},
    {"33", {"WarehouseEricIntro"}, nullptr, [](RuleSteps& r) {
         r.investigate("shootingWally");
         r.music(Theme);
     }},
    {"34", {"PostWarehouseInvestigate"}, nullptr, [](RuleSteps& r) {
         r.data().mapId = 2;
         r.next(names::next::kShowMap);
     }},
    {"35", {"MooreHollyConversation"}, nullptr, [](RuleSteps& r) {
         r.plusMinutes(40);
         r.save("MooreQuestion1Complete");
         r.save("MooreHollyVisitComplete");
         r.next(names::next::kWarehouseMap);
     }},
    {"36", {"KylerCafeSexWithMoore"}, nullptr, [](RuleSteps& r) {
         // Rule 37 tests the completed flirt before its other branches, so leaving the flag set
         // would bring every later interview with Moore back to this chapter.
         r.remove("Select:MooreRapportSex");
         r.remove(flags::kMooreRapportSexComplete);
         r.next(names::next::kWarehouseMap);
     }},
    {"37", {"MooreConversation"}, nullptr, [](RuleSteps& r) {
         r.plusMinutes(40);
         r.save(flags::kMooresApartmentLocked);
         if (r.flag(flags::kMooreRapportBikeComplete)) r.save("MooreFriends");
         if (r.flag(flags::kMooreQuestionInsuranceComplete)) r.save(flags::kMooreInsuranceB);
         // A flirt with Moore reaches Kyler overnight, and he meets Tamsel at the coffee shop first thing.
         // The friendship flags stay, so their branches still come after a later interview.
         if (r.flag(flags::kMooreRapportSexComplete)) {
             r.branch("f");
             r.location("CoffeeShop");
             nextMorning(r, "KylerCafeSexWithMoore");
         } else if (r.flag(flags::kHollyGoodFriend) && r.flag(flags::kMooreGoodFriends)) {
             // Both friendships are used up here, so the chapter needs them earned anew before it
             // can follow another interview.
             r.branch("a");
             r.remove(flags::kHollyGoodFriend);
             r.remove(flags::kMooreGoodFriends);
             r.perm("KylerGoodFriend");
             nextMorning(r, "KylerRomp");
         } else if (r.flag(flags::kMooreGoodFriends) && !r.flag("KylerRompScold")) {
             r.branch("b");
             nextMorning(r, "KylerHollyWarning");
         } else if (r.flag(flags::kMooreGoodFriendsRepeat)) {
             // The repeat flag is removed as it is used, so one saving of it gives one such
             // evening.
             r.branch("c");
             r.remove(flags::kMooreGoodFriendsRepeat);
             r.location("TamselHome");
             r.plusMinutes(40);
             r.next(names::next::kWarehouseMap);
         } else {
             r.branch("d");
             r.next(names::next::kWarehouseMap);
         }
     }},
    {"38", {"KylerRomp"}, nullptr, [](RuleSteps& r) {
         r.clock(8, 15);
         // Takes back the day that nextMorning added before this chapter: an interview on day 2
         // moves to day 3 for the chapter, then play goes on at 8:15 on day 2.
         r.dayPlus(-1);
         r.location("TamselHome");
         r.next(names::next::kWarehouseMap);
         r.data().nextSceneId = 1;
     }},
    {"39", {"KylerHollyWarning"}, nullptr, [](RuleSteps& r) {
         r.save("KylerRompScold");
         r.location("CoffeeShop");
         r.plusMinutes(40);
         r.next(names::next::kWarehouseMap);
     }},
    {"40", {"HollyConversation"}, nullptr, [](RuleSteps& r) {
         if (r.flag(flags::kHollyGoodFriend) && r.flag(flags::kMooreGoodFriends)) {
             r.branch("a");
             r.remove(flags::kHollyGoodFriend);
             r.remove(flags::kMooreGoodFriends);
             nextMorning(r, "KylerRomp");
         } else if (r.flag(flags::kHollyGoodFriendRepeat)) {
             r.branch("b");
             r.remove(flags::kHollyGoodFriendRepeat);
             r.location("TamselHome");
             r.plusMinutes(40);
             r.next(names::next::kWarehouseMap);
         } else if (r.flag(flags::kHollyGoodFriend) && !r.flag("KylerRompScold")) {
             r.branch("c");
             nextMorning(r, "KylerHollyWarning");
         } else {
             r.branch("d");
             // Saved in the plain branch alone; an interview that ends in one of the branches
             // above does not open these two.
             r.save("HollyHouse");
             r.save("MooreQuestionHollyIncome");
             r.plusMinutes(40);
             r.next(names::next::kWarehouseMap);
         }
     }},
    {"41", {"CallJonathanScotch"}, nullptr, [](RuleSteps& r) {
         r.plusMinutes(60);
         r.save("MooreQuestionSupplier");
         r.save(flags::kMooreInsuranceC);
         r.data().evidenceData = r.ctx.iData->getMooreWarehouseEvidenceData();
         r.next(names::next::kEvidenceCaseReview);
     }},
    {"42", {"KylerCallWilliamsFree"}, nullptr, [](RuleSteps& r) {
         // This returns to kResumeCase, where override 1 looks again. kWilliamsFreeAComplete must
         // be set by then, or the same call would be chosen once more.
         r.plusMinutes(12);
         r.next(names::next::kResumeCase);
     }},
    {"43", {"RameshMorningCall"}, nullptr, [](RuleSteps& r) { r.conversation("TrainingConversation", 1); }},
    {"44", {"TrainingConversation"}, nullptr, [](RuleSteps& r) {
         r.clock(20, 14);
         r.investigate("shootingTraining");
         r.music(Action);
     }},
    {"45", {"KylerFieldMeetingB"}, nullptr, [](RuleSteps& r) { r.investigate("hotelWally"); }},
    {"46", {"KylerMorningHelp"}, nullptr, [](RuleSteps& r) {
         r.next(r.flag(kWilliamsFailed) ? names::next::kRestartMooreCase : names::next::kResumeCase);
     }},
    {"47", {"KylerGotoHollyCall"}, nullptr, [](RuleSteps& r) {
         // The call ends the case's last night; a deadline it misses leaves Williams to the ending, as the
         // call after a night in bed does.
         nightMissesDeadline(r);
         r.clock(1, 15);
         // 1:15 lies past midnight, so the day moves with the clock: a call on day 4 leads to the
         // house on day 5.
         r.dayPlus(1);
         r.investigate("investigateHollyHouse");
         r.music(Action);
     }},
    {"48", {"KylerNoEricCM"}, nullptr, [](RuleSteps& r) {
         // Override 2 tests this flag, so saving it here keeps the call from repeating on the next
         // resume.
         r.save("KylerCMError");
         r.plusMinutes(12);
         r.next(names::next::kResumeCase);
     }},
    {"49", {"SleepTamselOffice", "SleepTamselHome", "endOfDayA"}, nullptr, sleepRule},
};

// Both conditions must hold where the row gives them. A record without a current scene can match
// just the rows with an empty scene list, and that check also guards the dereference below.
bool matches(const StoryRule& rule, const PassedData& d) {
    if (rule.investigate && d.currentInvestigate != rule.investigate) return false;
    if (rule.scenes.empty()) return true;
    if (!d.currentScene) return false;
    return std::any_of(rule.scenes.begin(), rule.scenes.end(), [&](const char* s) { return *d.currentScene == s; });
}

} // namespace

// --- the steps ---

PassedData& RuleSteps::data() { return ctx.passedData; }
// Goes through routerFlag rather than straight to the save store, so the names the rules test are
// recorded.
bool RuleSteps::flag(const char* name) const { return routerFlag(ctx, name); }
void RuleSteps::save(const char* name) { ctx.fileSave->saveData(std::string(name)); }
void RuleSteps::remove(const char* name) { ctx.fileSave->removeData(name); }
void RuleSteps::perm(const char* name) { ctx.fileSave->savePermData(std::string(name)); }
void RuleSteps::location(const char* place) { ctx.fileSave->saveLocation(place); }
void RuleSteps::eraseData() { ctx.fileSave->eraseData(); }

// Leaves currentInvestigate alone, as does the form without a step, so a rule must clear the key
// itself when it should not be matched after the chapter.
void RuleSteps::conversation(const char* chapter, int step) {
    conversation(chapter);
    data().nextSceneId = step;
}

void RuleSteps::conversation(const char* chapter) {
    data().nextSceneType = names::next::kConversation;
    data().nextScene = chapter;
}

// The key set here is what the table matches once the investigation ends, so it must equal the one
// in the row meant to follow.
void RuleSteps::investigate(const char* key) {
    data().nextSceneType = names::next::kInvestigate;
    data().currentInvestigate = key;
    data().nextScene = names::kInvestigateScene;
}

// Changes the type alone; nextScene and nextSceneId keep their earlier values.
void RuleSteps::next(const char* sceneType) { data().nextSceneType = sceneType; }
void RuleSteps::music(const char* track) { playMusicTrack(ctx, track); }

// Sets the time outright and does not touch the day, so a rule that crosses midnight must call
// dayPlus as well.
void RuleSteps::clock(int hour, int minute) {
    data().time24Hour = hour;
    data().minutes = minute;
}

void RuleSteps::day(int d) { data().day = d; }

void RuleSteps::dayPlus(int days) {
    // The sum is made in a wider type so it cannot overflow, and weekdayOf brings it back to a
    // weekday; from day 7, one day on hands it 8.
    data().day = weekdayOf(static_cast<long long>(dayNow()) + days);
}

void RuleSteps::plusMinutes(int minutes) {
    ctx.myGlobalVariables.adjustTime(minutes);
}

// The defaults here and in dayNow let rules run on a record with no time yet: 8 o'clock on day 1.
int RuleSteps::hour() const { return ctx.passedData.time24Hour.value_or(8); }
int RuleSteps::dayNow() const { return ctx.passedData.day.value_or(1); }

// --- the table and its use ---

bool routerFlag(GameContext& ctx, const char* name) {
    // Noted before the lookup, so a flag counts as tested whether or not it is set.
    ctx.routerFlagsTested.insert(name);
    return ctx.fileSave->checkVariable(std::string(name));
}

const std::vector<StoryRule>& storyRules() { return kRules; }

// Returns a pointer into the static table, which callers may keep but not free, or null when no
// row fits.
const StoryRule* findStoryRule(const PassedData& data) {
    for (const auto& rule : kRules)
        if (matches(rule, data)) return &rule;
    return nullptr;
}

std::string applyStoryRules(GameContext& ctx) {
    // The row is chosen once, before its steps change the record, so one call applies one rule.
    // With no match the record stays untouched.
    const StoryRule* rule = findStoryRule(ctx.passedData);
    if (!rule) return "";
    RuleSteps steps(ctx);
    rule->apply(steps);
    // The rule's id followed by the branch it reported, which tells apart the outcomes of rules
    // such as 37 and 40.
    return std::string(rule->id) + steps.branchTaken();
}

// Runs on the result of the rules: just a step that would resume the case can be replaced by a
// pending call. Returns the number of the override used, or 0.
int applyOverrides(GameContext& ctx) {
    PassedData& d = ctx.passedData;
    if (d.nextSceneType != names::next::kResumeCase) return 0;
    auto flag = [&](const char* f) { return routerFlag(ctx, f); };
    // Comes first when both calls are pending. Rule 42 resumes the case after this one, so the
    // second gets its turn then.
    if (flag(flags::kWilliamsFreeA) && !flag(flags::kWilliamsFreeAComplete)) {
        d.nextScene = "KylerCallWilliamsFree";
        d.nextSceneType = names::next::kConversation;
        return 1;
    }
    if (flag(flags::kMooreQuestionSupplierComplete) && !flag("KylerCMError")) {
        d.nextScene = "KylerNoEricCM";
        d.nextSceneType = names::next::kConversation;
        return 2;
    }
    return 0;
}

void startChapter(GameContext& ctx) {
    // Copied before startChapterRecord works on the record, so the message can name the chapter as
    // it was chosen.
    const std::string chapter = ctx.passedData.nextScene.value_or("");
    if (!startChapterRecord(ctx.passedData))
        ctx.engine.console().print("gameLoop: chapter " + chapter + " chosen without a step; starting at step 1");
}

} // namespace tamsel
