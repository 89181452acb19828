// The case file on the cases that matter: the required first question, locked rapport questions away from
// the office and home, the apartment lock, open counts, the insurance thread, the Kyler pages, scan kinds,
// PDA portraits and investigation views.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/case/iData.h"
#include "game/toolkit/SheetDescriptor.h"
#include "tests/support/TestGame.h"

namespace tamsel::testing {
namespace {

class CaseFile : public ::testing::Test {
protected:
    // The data lives in the game's context, so the reference is good only as long as the fixture's
    // game.
    IData& data() { return *game.ctx().iData; }
    // Flags are saved one by one in the order given and stay for the rest of the test; a test that
    // needs a clean save for each case makes its own TestGame.
    void flags(std::initializer_list<const char*> list) {
        for (const char* f : list) game.save().saveData(std::string(f));
    }
    static std::vector<std::string> ids(const std::vector<InterviewQuestion>& qs) {
        std::vector<std::string> out;
        for (const auto& q : qs) out.push_back(q.id);
        return out;
    }
    // The pointer leads into the vector that was passed in, so it holds only while that vector is
    // alive and unchanged; null means the id is not listed.
    static const InterviewQuestion* find(const std::vector<InterviewQuestion>& qs, const std::string& id) {
        auto it = std::find_if(qs.begin(), qs.end(), [&](const auto& q) { return q.id == id; });
        return it == qs.end() ? nullptr : &*it;
    }
    TestGame game;
};

TEST_F(CaseFile, RequiredFirstQuestionOverridesChoicesAndCompletions) {
    // The insurance question is both chosen and completed here, so the checks below show that the
    // required question overrides those marks.
    flags({"MooreQuestionInsurance", "Select:MooreQuestionInsurance", "MooreQuestionInsuranceComplete",
           "MooreQuestionLadder"});
    auto moore = data().getInterviewQuestions("TabMoore");
    ASSERT_EQ(ids(moore.list.questions),
              (std::vector<std::string>{"MooreQuestion1", "MooreQuestionInsurance", "MooreQuestionLadder"}));
    const auto& first = moore.list.questions[0];
    EXPECT_TRUE(first.myText.ends_with(" (required first question)"));
    EXPECT_TRUE(first.selected);
    for (const auto& q : moore.list.questions) {
        // Comparing addresses picks out the first entry itself, so exactly that one may be
        // selected.
        EXPECT_EQ(q.selected, &q == &first) << q.id;
        // Completion has to be absent, which is not the same as false.
        EXPECT_FALSE(q.completed.has_value()) << q.id;
    }
    // No question counts as completed while the first is outstanding, so all three are open, the
    // insurance one included.
    EXPECT_EQ(moore.openCount, 3);

    // Once the first question is asked, the flags speak again.
    flags({"MooreQuestion1Complete"});
    // Assigning the new list ends the life of the entry that first refers to, so the lines below
    // index the list again.
    moore = data().getInterviewQuestions("MooreConversation");
    EXPECT_FALSE(moore.list.questions[0].myText.ends_with("(required first question)"));
    EXPECT_EQ(moore.list.questions[0].completed, true);
    EXPECT_TRUE(find(moore.list.questions, "MooreQuestionInsurance")->selected);
    EXPECT_EQ(find(moore.list.questions, "MooreQuestionInsurance")->completed, true);
    // Of the three questions the first and the insurance one are now completed, which leaves only
    // the ladder.
    EXPECT_EQ(moore.openCount, 1);
}

TEST_F(CaseFile, LockedRapportQuestionOnlyAtOfficeOrHome) {
    struct Case {
        const char* place; // nullptr: no location known
        bool unlocked;
        bool present, locked;
    };
    // Place matters only while the question is locked: it is then listed at the office or at home
    // and left out elsewhere or with no location. Once unlocked it is listed in either kind of
    // place.
    const Case cases[] = {
        {"FBIOffice", false, true, true},        {"TamselHome", false, true, true},
        {"MooresApartment", false, false, false}, {nullptr, false, false, false},
        {"MooresApartment", true, true, false},  {"FBIOffice", true, true, false},
    };
    for (const Case& c : cases) {
        // Flags would carry over from one case to the next in a shared save, so each case gets a
        // new game.
        TestGame g;
        g.save().saveData(std::string("MooreQuestion1Complete"));
        g.save().saveData(std::string("MooreRapportBike"));
        if (c.unlocked) g.save().saveData(std::string("MooreRapportBike:Unlocked"));
        if (c.place) g.save().saveLocation(c.place);
        auto moore = g.ctx().iData->getInterviewQuestions("TabMoore");
        const auto* bike = find(moore.list.questions, "MooreRapportBike");
        const std::string where = c.place ? c.place : "nowhere";
        ASSERT_EQ(bike != nullptr, c.present) << where << (c.unlocked ? " unlocked" : "");
        // An absent question has no fields to check, and bike is null here.
        if (!bike) continue;
        EXPECT_EQ(bike->isLocked, c.locked) << where;
        EXPECT_TRUE(bike->isRapport);
        // A locked question is never open.
        EXPECT_EQ(moore.openCount, c.locked ? 0 : 1) << where;
    }
}

TEST_F(CaseFile, HollyWithOnlyHerFirstQuestionCallsForAVisit) {
    flags({"HollyActive"});
    auto holly = data().getInterviewQuestions("HollyConversation");
    // HollyActive is both the flag that brings her into the case and the id of her first question.
    EXPECT_EQ(ids(holly.list.questions), std::vector<std::string>{"HollyActive"});
    EXPECT_EQ(holly.openCount, 1);
    EXPECT_FALSE(holly.list.heading.empty());
    // The answer comes back through the passed data and not as a return value.
    data().checkForInterviews("MooreWarehouse");
    // Moore and Williams wait for their first questions as well.
    EXPECT_EQ(game.data().activeMapLocationsI,
              (std::vector<std::string>{"HollyHouse", "MooresApartment", "Williams(CityJail)"}));
}

TEST_F(CaseFile, InterviewPlacesFollowOpenQuestionsAndTheApartmentLock) {
    struct Case {
        std::vector<const char*> flags;
        const char* area;
        std::vector<std::string> places;
    };
    // A place is listed when its person has an open question. The apartment lock takes Moore off
    // the map even with the ladder question open, and another area such as Downtown lists nobody,
    // although Holly is waiting.
    const Case cases[] = {
        {{}, "MooreWarehouse", {"MooresApartment", "Williams(CityJail)"}}, // both first questions wait
        {{"MooresApartmentLocked"}, "MooreWarehouse", {"Williams(CityJail)"}},
        {{"MooreQuestion1Complete", "WilliamsQuestion1Complete"}, "MooreWarehouse", {}},
        {{"HollyActive", "MooreQuestion1Complete", "MooreQuestionLadder", "MooresApartmentLocked"}, "MooreWarehouse",
         {"HollyHouse", "Williams(CityJail)"}},
        {{"HollyActive"}, "Downtown", {}},
    };
    for (const Case& c : cases) {
        TestGame g;
        for (const char* f : c.flags) g.save().saveData(std::string(f));
        // Old entries are planted in both lists to show that the call replaces them instead of
        // adding to them.
        g.data().activeMapLocationsI = std::vector<std::string>{"stale"};
        g.data().activeMapLocations = std::vector<std::string>{"stale"};
        g.ctx().iData->checkForInterviews(c.area);
        EXPECT_EQ(g.data().activeMapLocationsI, c.places) << c.area << " with " << c.flags.size() << " flags";
        EXPECT_EQ(g.data().activeMapLocations, std::vector<std::string>{});
    }
}

TEST_F(CaseFile, EveryQuestionAskedLeavesNothingOpen) {
    // The office is needed for the count of six, because a locked rapport question is listed only
    // there or at home.
    game.save().saveLocation("FBIOffice");
    for (const char* id : {"HollyActive", "HollyRapportTeacher", "HollyHouse", "HollyNightOfFire", "HollyEricEvans",
                           "HollyEscort"})
        flags({id});
    // The rapport question gets neither a completion nor an unlock flag, so it stays locked and
    // adds nothing to the open count.
    for (const char* id : {"HollyActive", "HollyHouse", "HollyNightOfFire", "HollyEricEvans", "HollyEscort"})
        game.save().saveData(std::string(id) + "Complete");
    auto holly = data().buildHollyQuestions();
    EXPECT_EQ(holly.list.questions.size(), 6u); // the locked rapport question is shown at the office
    EXPECT_EQ(holly.openCount, 0);
    EXPECT_TRUE(find(holly.list.questions, "HollyRapportTeacher")->isLocked);
}

TEST_F(CaseFile, UnknownNamesGiveAnEmptyList) {
    // The name is one that the scan data knows, but it has no interview list; the result is empty
    // rather than an error.
    auto none = data().getInterviewQuestions("TabKyler");
    EXPECT_TRUE(none.list.questions.empty());
    EXPECT_TRUE(none.list.heading.empty());
    EXPECT_EQ(none.openCount, 0);
}

TEST_F(CaseFile, AuthoredTextsReadAsACaseFile) {
    // At home the locked rapport questions are listed too, so their texts and the full counts can
    // be checked.
    game.save().saveLocation("TamselHome");
    for (const char* id : {"HollyActive", "HollyRapportTeacher", "HollyHouse", "HollyNightOfFire", "HollyEricEvans",
                           "HollyEscort", "MooreQuestion1Complete", "MooreRapportBike", "MooreQuestionInsurance",
                           "MooreQuestionLadder", "MooreQuestionHollyAlibi", "MooreQuestionSupplier",
                           "MooreQuestionPolicy"})
        flags({id});
    for (const auto& list : {data().buildHollyQuestions(), data().buildMooreQuestions(), data().buildWilliamsQuestions()}) {
        EXPECT_FALSE(list.list.heading.empty());
        for (const auto& q : list.list.questions) {
            // The comparison works both ways: a rapport question must carry the ending, and no
            // other question may.
            EXPECT_EQ(q.myText.ends_with("(Rapport)"), q.isRapport) << q.id;
            // HollyActive is the one question outside rapport that carries a cost.
            EXPECT_EQ(q.unlockCost.has_value(), q.isRapport || q.id == "HollyActive") << q.id;
        }
    }
    EXPECT_EQ(data().buildHollyQuestions().list.questions.size(), 6u);
    // Seven are Moore's first question, the rapport one and the five others flagged above.
    EXPECT_EQ(data().buildMooreQuestions().list.questions.size(), 7u);
}

TEST(TrimQuestions, LongListsDropAskedQuestionsFirst) {
    // Ids follow the position, Q1 onwards, so the expected lists show which rows were dropped. The
    // two marks are set only when true and otherwise keep their defaults.
    auto make = [](std::vector<std::pair<bool, bool>> rows) { // (isFirst, completed)
        std::vector<InterviewQuestion> qs;
        for (size_t i = 0; i < rows.size(); ++i) {
            InterviewQuestion q;
            q.id = "Q" + std::to_string(i + 1);
            if (rows[i].first) q.isFirst = true;
            if (rows[i].second) q.completed = true;
            qs.push_back(q);
        }
        return qs;
    };
    struct Case {
        std::vector<std::pair<bool, bool>> rows;
        std::vector<std::string> kept;
    };
    const std::pair<bool, bool> open{false, false}, done{false, true}, firstDone{true, true};
    // The limit is eight rows. In the first case Q2, the asked first question, goes although Q1
    // stands before it; nine remain, so Q1 goes next, and the asked Q5 stays because eight is
    // enough. Open questions are not dropped, so nine open ones stay nine.
    const Case cases[] = {
        // 10 rows: the asked first question goes, then the first asked one.
        {{done, firstDone, open, open, done, open, open, open, open, open},
         {"Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10"}},
        // Nothing asked: the list stays long.
        {{open, open, open, open, open, open, open, open, open}, {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9"}},
        // The asked first question goes even when that is enough.
        {{firstDone, open, open, open, open, open, open, open, open}, {"Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9"}},
    };
    for (const Case& c : cases) {
        auto qs = make(c.rows);
        // The list is trimmed in place, and the order of the rows that remain must not change.
        IData::trimQuestions(qs);
        std::vector<std::string> kept;
        for (const auto& q : qs) kept.push_back(q.id);
        EXPECT_EQ(kept, c.kept);
    }
}

// --- evidence ---

struct InsuranceCase {
    // Listed in story order, because the last entry is taken as the latest step.
    std::vector<const char*> steps;
    int code;
    bool notConfirmed;
    const char* conversation;
};

TEST(Evidence, InsurancePageFollowsTheLatestStep) {
    // The code counts the steps present, so B with D gives 2, the same as B with C. The page waits
    // for its call only after at least one step and while D is missing, and only then does it name
    // a conversation.
    const InsuranceCase cases[] = {
        {{}, 0, false, ""},
        {{"MooreInsuranceB"}, 1, true, "CallJonathanScotch"},
        {{"MooreInsuranceB", "MooreInsuranceC"}, 2, true, "CallJonathanScotch"},
        {{"MooreInsuranceB", "MooreInsuranceD"}, 2, false, ""},
        {{"MooreInsuranceB", "MooreInsuranceC", "MooreInsuranceD"}, 3, false, ""},
    };
    // Holds the text first seen for each latest step, so that later cases ending on the same step
    // can be compared with it.
    std::map<std::string, std::string> textOfLatest;
    for (const auto& c : cases) {
        TestGame g;
        g.save().saveData(std::string("MooreQuestionInsurance"));
        for (const char* f : c.steps) g.save().saveData(std::string(f));
        auto pages = g.ctx().iData->getMooreWarehouseEvidenceData();
        ASSERT_EQ(pages.back().spriteName, "Insurance");
        const auto& page = pages.back();
        EXPECT_EQ(page.unlock, 3);
        EXPECT_EQ(page.code, c.code);
        EXPECT_EQ(page.notConfirmed, c.notConfirmed);
        EXPECT_EQ(page.conversationName, c.conversation);
        const std::string latest = c.steps.empty() ? "none" : c.steps.back();
        // The text belongs to the latest step: the same wherever that step is latest, new for each step.
        if (textOfLatest.count(latest)) {
            EXPECT_EQ(page.text, textOfLatest[latest]) << latest;
        }
        textOfLatest[latest] = page.text;
    }
    std::set<std::string> distinct;
    for (const auto& [step, text] : textOfLatest) distinct.insert(text);
    // Four keys arise, none, B, C and D, and a set of equal size proves that no two of them share
    // a text.
    EXPECT_EQ(distinct.size(), textOfLatest.size());
}

TEST(Evidence, WarehousePagesAppearWithTheirFinds) {
    struct Case {
        std::vector<const char*> flags;
        std::vector<std::string> sprites;
    };
    // The second and third finds each add a page between the warehouse and Williams, while
    // MWInvest1 adds none. The insurance question puts its page at the end.
    const Case cases[] = {
        {{}, {"MooreWarehouse", "Williams"}},
        {{"MWInvest2"}, {"MooreWarehouse", "FireStart", "Williams"}},
        {{"MWInvest1"}, {"MooreWarehouse", "Williams"}},
        {{"MWInvest1", "MWInvest3", "MooreQuestionInsurance"}, {"MooreWarehouse", "LadderWindow", "Williams", "Insurance"}},
    };
    for (const auto& c : cases) {
        TestGame g;
        for (const char* f : c.flags) g.save().saveData(std::string(f));
        std::vector<std::string> sprites;
        for (const auto& p : g.ctx().iData->getMooreWarehouseEvidenceData()) {
            sprites.push_back(p.spriteName);
            if (p.unlock == 0) {
                // A page without locks leaves the code unset. That differs from the insurance page
                // before its first step, which has locks and a code of 0.
                EXPECT_FALSE(p.code.has_value()) << p.spriteName;
            }
            EXPECT_FALSE(p.text.empty()) << p.spriteName;
        }
        EXPECT_EQ(sprites, c.sprites);
    }
}

TEST(Evidence, KylerPagesFollowThePhotoAndTheSocialScans) {
    struct Case {
        bool published, q6, f6;
        std::vector<std::string> sprites;
    };
    // Scans add nothing until the photo is published. After that the q6 scan brings the second
    // page, and when f6 is there as well its page takes that place instead of adding a third.
    const Case cases[] = {
        {false, false, false, {"KylerPhoto"}},
        {false, false, true, {"KylerPhoto"}},
        {true, true, false, {"KylerPhoto", "PlayboyKyler"}},
        {true, true, true, {"KylerPhoto", "KylerFraud"}},
    };
    for (const auto& c : cases) {
        TestGame g;
        if (c.published) g.save().saveData(std::string("KylerPhotoPublished"));
        // Scan results are saved through their own call, separate from the story flags.
        if (c.q6) g.save().saveSearchData("Kylerq6");
        if (c.f6) g.save().saveSearchData("Kylerf6");
        auto pages = g.ctx().iData->getKylerEvidenceData();
        std::vector<std::string> sprites;
        for (const auto& p : pages) sprites.push_back(p.spriteName);
        EXPECT_EQ(sprites, c.sprites);
        EXPECT_EQ(pages[0].unlock, 1);
        // The single lock counts as cleared on publication, and the page stops waiting at the same
        // moment.
        EXPECT_EQ(pages[0].code, c.published ? 1 : 0);
        EXPECT_EQ(pages[0].notConfirmed, !c.published);
        EXPECT_EQ(pages[0].conversationName, "TamselHomeAssignmentB");
        if (pages.size() > 1) {
            EXPECT_FALSE(pages[1].code.has_value());
            // The name is unset here, whereas an insurance page that is not waiting holds an empty
            // string.
            EXPECT_FALSE(pages[1].conversationName.has_value());
        }
    }
}

// --- scans ---

TEST_F(CaseFile, ScanKindsOfEachTarget) {
    const std::vector<ScanTypeRecord> people = {
        {1, "background", 10, 40, 10, 30}, {2, "crimeDB", 20, 80, 10, 40}, {3, "bank", 50, 70, 50, 90},
        {4, "email", 20, 40, 20, 60},      {5, "phone", 15, 30, 15, 20},   {6, "social", 30, 60, 30, 60},
    };
    // The three people of the warehouse case share one table, so a change for one of them shows up
    // here.
    for (const char* target : {"TabMoore", "TabHolly", "TabWilliams"}) EXPECT_EQ(data().getScanData(target), people) << target;
    auto kyler = people;
    // Kyler differs in the social scan alone; the other five rows must stay equal.
    kyler[5] = {6, "social", 15, 30, 15, 30};
    EXPECT_EQ(data().getScanData("TabKyler"), kyler);
    // The lookup needs the full tab name, so the bare name yields an empty list.
    EXPECT_TRUE(data().getScanData("Kyler").empty());
}

// --- PDA portraits ---

class Portraits : public CaseFile {
protected:
    std::vector<PDALayer> fill() {
        const auto& desc = game.ctx().sheets->get("PDAMooreData.PDAMaKay");
        auto sheet = game.engine().graphics().newImageSheet(desc.imageFile(), desc.getSheet());
        std::vector<PDALayer> layers(5);
        // Each layer needs its group beforehand, since the picture made for it is inserted there;
        // check() confirms the parent.
        for (auto& l : layers) l.group = std::make_shared<engine::Group>();
        touches = 0;
        data().getPDAImageData("PDAMoore", desc, sheet, layers, [this](const engine::TouchEvent&) {
            ++touches;
            return true;
        });
        return layers;
    }
    struct Expect {
        int sheetFrame;
        const char* name; // nullptr: not touchable
        bool shown;
    };
    void check(const std::vector<PDALayer>& layers, const std::vector<Expect>& expect) {
        for (size_t i = 0; i < expect.size(); ++i) {
            const auto& img = layers[i].image;
            ASSERT_TRUE(img) << "layer " << i + 1;
            // The frame number is compared and not the name, so a wrong picture is noticed even
            // when the layer's name is right.
            EXPECT_EQ(img->sheetFrame, expect[i].sheetFrame) << "layer " << i + 1;
            EXPECT_EQ(img->isVisible, expect[i].shown) << "layer " << i + 1;
            EXPECT_EQ(img->hasTouchListener(), expect[i].name != nullptr) << "layer " << i + 1;
            if (expect[i].name) {
                EXPECT_EQ(img->name, expect[i].name);
            }
            EXPECT_EQ(img->parent(), layers[i].group.get());
            EXPECT_EQ(img->x, 640);
            // The first layer is the background, set at the middle of the stage height and doubled
            // in size; the portraits sit at 440 in their own size.
            EXPECT_EQ(img->y, i == 0 ? 384 : 440);
            EXPECT_EQ(img->xScale, i == 0 ? 2 : 1);
        }
    }
    // The frame has to exist in the sheet, because the optional result is dereferenced directly.
    int frameOf(const char* name) { return *game.ctx().sheets->get("PDAMooreData.PDAMaKay").getFrameIndex(name); }
    int touches = 0;
};

TEST_F(Portraits, WarehouseCaseShowsThePeopleAsTheyJoin) {
    flags({"MooreActive", "WilliamsActive"});
    auto layers = fill();
    EXPECT_EQ(data().bumpX, 128);
    // Holly has not joined, so her layer is hidden, but it already has its name and touch
    // listener. The last portrait is shown without taking touches.
    check(layers, {{frameOf("BG"), nullptr, true},
                   {frameOf("Holly"), "Holly", false},
                   {frameOf("William"), "Williams", true},
                   {frameOf("Moore"), "Moore", true},
                   {frameOf("MacKay"), nullptr, true}});
}

TEST_F(Portraits, KylerCaseShowsKylerAlone) {
    auto layers = fill();
    // With no flags set the same sheet gives the other case. Kyler takes the fourth layer, which
    // is Moore's in the warehouse case, and the hidden layers get no listener, unlike Holly's
    // above.
    check(layers, {{frameOf("BGKyler"), nullptr, true},
                   {frameOf("Holly"), nullptr, false},
                   {frameOf("William"), nullptr, false},
                   {frameOf("Kyler"), "Kyler", true},
                   {frameOf("MacKay"), nullptr, false}});
}

// --- investigation views and sounds ---

TEST_F(CaseFile, InvestigationViewsAndSounds) {
    struct Case {
        const char* key;
        size_t views;
        std::vector<std::string> sounds;
    };
    const std::vector<std::string> walks = {"SFX/WalkHeelA.wav", "SFX/WalkHeelB.wav", "SFX/WalkGravelA.wav",
                                            "SFX/WalkGravelB.wav", "SFX/WetPowerUpSwoosh.wav"};
    const std::vector<std::string> heels = {"SFX/WalkHeelA.wav", "SFX/WalkHeelB.wav", "SFX/WetPowerUpSwoosh.wav"};
    auto hotel = walks;
    // The hotel keeps the four steps but ends on two voice lines: the swoosh is overwritten and
    // the second line appended, which makes six sounds.
    hotel.back() = "ConversationAudio/HB5.ogg";
    hotel.push_back("ConversationAudio/HB6.ogg");
    // The single-view shootings need one step sound, and a case without an investigation gives two
    // empty lists.
    const Case cases[] = {
        {"mooreWarehouse", 13, walks},       {"shootingTraining", 16, walks},     {"hotelWally", 16, hotel},
        {"investigateHollyHouse", 7, heels}, {"investigateWallyW", 16, heels},    {"shootingHotel", 1, {"SFX/WalkHeelA.wav"}},
        {"shootingWally", 1, {"SFX/WalkHeelA.wav"}}, {"shootingGoon", 1, {"SFX/WalkHeelA.wav"}}, {"KylerCase", 0, {}},
    };
    for (const auto& c : cases) {
        auto set = data().getImageSFXData(c.key);
        ASSERT_EQ(set.views.size(), c.views) << c.key;
        // Numbers must run from 1 without gaps, because a view is found by its number less one.
        for (size_t i = 0; i < set.views.size(); ++i) EXPECT_EQ(set.views[i].number, int(i + 1)) << c.key;
        std::vector<std::string> sounds;
        for (size_t i = 0; i < set.sounds.size(); ++i) {
            EXPECT_EQ(set.sounds[i].number, int(i + 1)) << c.key;
            sounds.push_back(set.sounds[i].path);
        }
        EXPECT_EQ(sounds, c.sounds) << c.key;
    }
}

TEST_F(CaseFile, ViewsCarryTheirOverlaysStepsAndVoices) {
    struct Case {
        const char* key;
        int view;
        ViewEntry entry;
    };
    // "NA" and an empty string are different overlay values and both occur, so they are compared
    // exactly. An empty last field means that the view has no voice line.
    const Case cases[] = {
        {"mooreWarehouse", 1, {1, "InvestigateMooreWarehouse/OutsideA.jpg", "NA", "WalkA", "ConversationAudio/PMW1.ogg"}},
        {"mooreWarehouse", 5, {5, "InvestigateMooreWarehouse/InsideA.jpg", "Dust", "WalkA", ""}},
        {"mooreWarehouse", 6, {6, "InvestigateMooreWarehouse/InsideACloseUp.jpg", "", "WalkGravel", "ConversationAudio/PMW3.ogg"}},
        {"mooreWarehouse", 13, {13, "InvestigateMooreWarehouse/InsideH.jpg", "Dust", "WalkGravel", "ConversationAudio/PMW5.ogg"}},
        {"shootingTraining", 12, {12, "shootingRange/MainRoom_00011.jpg", "NA", "WalkA", "ConversationAudio/PT4.ogg"}},
        {"shootingTraining", 16, {16, "shootingRange/Lighter.jpg", "NA", "WalkA", "ConversationAudio/PT8.ogg"}},
        {"hotelWally", 4, {4, "Hotel/ElevatorShaftView.jpg", "Dust", "WalkA", "ConversationAudio/HB3.ogg"}},
        {"hotelWally", 10, {10, "Hotel/ElevatorF.jpg", "NA", "WalkA", ""}},
        {"investigateHollyHouse", 5, {5, "InvestigateHollyHouse/HollyHouseNight_00004.jpg", "NA", "WalkA", "ConversationAudio/IHH5.ogg"}},
        {"investigateWallyW", 11, {11, "WallyWarehouse/warehouse_00011.jpg", "NA", "WalkA", "ConversationAudio/IW1.ogg"}},
        {"shootingGoon", 1, {1, "WallyWarehouse/BarrelShoot.jpg", "NA", "WalkA", ""}},
    };
    for (const auto& c : cases) {
        auto set = data().getImageSFXData(c.key);
        // Guards the index below, which would otherwise run past a list that came out too short.
        ASSERT_GE(set.views.size(), size_t(c.view)) << c.key;
        EXPECT_EQ(set.views[c.view - 1], c.entry) << c.key << " view " << c.view;
    }
}

} // namespace
} // namespace tamsel::testing
