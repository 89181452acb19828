// The save store on what can really go wrong: side effects and their order, the moments each file is
// written, and files that are damaged or cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/TestGame.h"

namespace tamsel {
namespace {

using testing::TestGame;
using testing::TestGameOptions;
using Flags = std::vector<std::string>;

// A game whose documents folder starts with the given files (start-up has loaded them).
TestGameOptions withFiles(std::map<std::string, std::string> files) {
    // The map goes from file name to exact content, so the caller writes the line ends and can
    // give damaged files as they are.
    TestGameOptions o;
    o.documents = std::move(files);
    return o;
}

// Reads the stored file, not the lists in memory. A missing file gives "<missing>" and an emptied
// one "", a difference several tests depend on.
std::string onDisk(TestGame& g, const char* file) { return g.readDocument(file).value_or("<missing>"); }

TEST(FileSave, NewEvidenceMarkerComesBeforeTheFlagAndOnlyOnce) {
    TestGame g;
    g.save().saveData(std::string("MWInvest1"));
    EXPECT_EQ(g.save().flags(), (Flags{"EvidenceNew", "MWInvest1"}));
    EXPECT_TRUE(g.console().contains("adding...EvidenceNew"));

    // The repeated flag changes nothing, and the new one joins without a second marker because
    // EvidenceNew is still in the list.
    g.save().saveData(std::string("MWInvest1"));
    g.save().saveData(std::string("MooreInsuranceC"));
    EXPECT_EQ(g.save().flags(), (Flags{"EvidenceNew", "MWInvest1", "MooreInsuranceC"}));
}

TEST(FileSave, FactsThatBringAQuestionSaveItRightAfter) {
    const std::pair<const char*, const char*> cases[] = {{"MooreQuestionSupplierComplete", "HollyEricEvans"},
                                                         {"HollyPhoneRecords", "HollyNightOfFire"},
                                                         {"HollyEscortProfile", "HollyEscort"},
                                                         {"HollyRapportTeacher", "TabHollyBonus10"}};
    for (const auto& [fact, question] : cases) {
        TestGame g;
        g.save().saveData(std::string(fact));
        g.save().saveData(std::string(fact));
        EXPECT_EQ(g.save().flags(), (Flags{fact, question})) << fact;
    }
}

TEST(FileSave, MusicActionRestartsTheActionTrackAndIsNeverStored) {
    TestGame g;
    auto& audio = g.engine().audio();
    // Because the name does not join the list, the second call is not taken for a duplicate and
    // restarts the track again.
    g.save().saveData(std::string("MusicAction"));
    g.save().saveData(std::string("MusicAction"));

    EXPECT_TRUE(g.save().flags().empty());
    EXPECT_EQ(g.globals().musicFileName, "Music/Vossan2_ActionLoop.ogg");
    auto playing = audio.playing();
    ASSERT_EQ(playing.size(), 1u); // the theme and the first start were both stopped
    // The shared handle must name the channel that is playing now; with the handle of the first
    // start, later code could not stop this music.
    EXPECT_EQ(playing[0].channel, g.globals().musicHandle);
    EXPECT_EQ(playing[0].path, "Music/Vossan2_ActionLoop.ogg");
    EXPECT_TRUE(playing[0].looping);
}

TEST(FileSave, AnAbsentFlagCountsAsPresentAndIsNeverSaved) {
    TestGame g;
    // A check without a flag name passes even though the lists are empty, while a named flag that
    // is not there fails.
    EXPECT_TRUE(g.save().checkVariable(std::nullopt));
    EXPECT_TRUE(g.save().checkPermVariable(std::nullopt));
    EXPECT_FALSE(g.save().checkVariable(std::string("MooreActive")));
    g.save().saveData(std::nullopt);
    g.save().savePermData(std::nullopt);
    EXPECT_TRUE(g.save().flags().empty());
    EXPECT_TRUE(g.save().permFlags().empty());
}

TEST(FileSave, ASavedFlagReachesTheFileOnlyAtTheNextWrite) {
    TestGame g(withFiles({{"mySaveData.txt", "Old\n"}}));
    auto& s = g.save();
    // saveData changes the list in memory only. The file follows when removeData really removes
    // something or when commitSaveData is called.
    s.saveData(std::string("A"));
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "Old\n");

    s.removeData("NotThere"); // nothing removed: nothing written
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "Old\n");

    s.saveData(std::string("B"));
    // The list is Old, A, B at this point; the removal rewrites the whole file, so A and B reach
    // it as well.
    s.removeData("Old"); // writes everything added since
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "A\nB\n");

    s.saveData(std::string("C"));
    s.commitSaveData();
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "A\nB\nC\n");
}

TEST(FileSave, PermanentAndSearchListsAreWrittenAtOnce) {
    TestGame g;
    auto& s = g.save();
    s.savePermData(std::string("GameFinished"));
    // The second saving is a duplicate and must not add another line to the file.
    s.savePermData(std::string("GameFinished"));
    EXPECT_EQ(onDisk(g, "myPermData.txt"), "GameFinished\n");

    // A search id has its own list and file, but it also puts the evidence marker into the flag
    // list, which waits for its own next write.
    s.saveSearchData("Kylerq6");
    EXPECT_EQ(onDisk(g, "mySearchSaveData.txt"), "Kylerq6\n");
    EXPECT_TRUE(s.checkSearchVariable("Kylerq6"));
    EXPECT_EQ(s.flags(), (Flags{"EvidenceNew"})); // marked in memory, the flag file not yet written
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "<missing>");

    s.saveSearchData("Mooreq1");
    EXPECT_EQ(onDisk(g, "mySearchSaveData.txt"), "Kylerq6\nMooreq1\n");
    EXPECT_EQ(s.flags(), (Flags{"EvidenceNew"}));
}

// The old location and the new one change in one write: a file without any location, as a quit during a
// trip left it, put the agent "at the corner" on the next start.
TEST(FileSave, SaveLocationReplacesTheLocationInOneWrite) {
    TestGame g(withFiles({{"mySaveData.txt", "LOC:TamselHome\nHollyActive\n"}}));
    auto& s = g.save();
    EXPECT_EQ(s.getLocation(), "TamselHome");
    s.saveLocation("FBIOffice");
    EXPECT_EQ(s.flags(), (Flags{"HollyActive", "LOC:FBIOffice"}));
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "HollyActive\nLOC:FBIOffice\n");
    EXPECT_EQ(s.getLocation(), "FBIOffice");

    s.removeData("LOC:FBIOffice");
    EXPECT_EQ(s.getLocation(), "NotFOund");
}

TEST(FileSave, ClearingSelectionsRemovesOnlyAnsweredOnes) {
    TestGame g(withFiles(
        {{"mySaveData.txt", "Select:MooreQuestion1\nMooreQuestion1Complete\nSelect:MooreQuestionLadder\nX\n"}}));
    auto& s = g.save();
    s.saveData(std::string("Y"));
    // A selection goes when the same name with "Complete" is in the list: MooreQuestion1 is
    // answered, MooreQuestionLadder is not. The call also writes the file, which is how Y gets
    // there.
    s.clearInterviewSelectionsComplete();
    const Flags expected{"MooreQuestion1Complete", "Select:MooreQuestionLadder", "X", "Y"};
    EXPECT_EQ(s.flags(), expected);
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "MooreQuestion1Complete\nSelect:MooreQuestionLadder\nX\nY\n");
}

TEST(FileSave, EraseEmptiesEverythingButThePermanentList) {
    TestGame g(withFiles({{"mySaveData.txt", "gameStarted\nMooreActive\n"},
                          {"mySearchSaveData.txt", "Kylerq6\n"},
                          {"myPermData.txt", "GameStarted\n"},
                          {"passedDataSave", R"({"day":3,"time24Hour":9})"}}));
    auto& s = g.save();
    s.eraseData();
    EXPECT_TRUE(s.flags().empty());
    EXPECT_TRUE(s.searchFlags().empty());
    EXPECT_EQ(s.permFlags(), (Flags{"GameStarted"}));
    // The erased files stay behind as empty files; they are not deleted.
    for (const char* f : {"mySaveData.txt", "mySearchSaveData.txt", "passedDataSave"}) EXPECT_EQ(onDisk(g, f), "") << f;
    EXPECT_EQ(onDisk(g, "myPermData.txt"), "GameStarted\n");
    // An empty record file reads as no record at all, so after an erase there is nothing to
    // resume.
    EXPECT_FALSE(s.readPassedData());
    EXPECT_EQ(g.data().day, 3); // the record in memory is the callers' to reset
}

// Raw file content and the flags that loading it must give.
struct ListFile {
    const char* content;
    Flags flags;
};

// The same content is given to all three list files, so the three lists are held to one set of
// loading rules.
class FileSaveListFile : public ::testing::TestWithParam<ListFile> {};

TEST_P(FileSaveListFile, LoadsTheSameFlags) {
    TestGame g(withFiles({{"mySaveData.txt", GetParam().content}, {"myPermData.txt", GetParam().content},
                          {"mySearchSaveData.txt", GetParam().content}}));
    EXPECT_EQ(g.save().flags(), GetParam().flags);
    EXPECT_EQ(g.save().permFlags(), GetParam().flags);
    EXPECT_EQ(g.save().searchFlags(), GetParam().flags);
}

// The cases cover both kinds of line end, a last line without one, blank lines and duplicates,
// where the first place counts. For example "A\r\nB\nA\nB\r\n" holds four lines, A, B, A, B, and
// loads as A, B.
INSTANTIATE_TEST_SUITE_P(Cases, FileSaveListFile,
                         ::testing::Values(ListFile{"A\nB\n", {"A", "B"}}, ListFile{"A\r\nB\r\n", {"A", "B"}},
                                           ListFile{"A\nB", {"A", "B"}}, ListFile{"A\n\n\nB\n", {"A", "B"}},
                                           ListFile{"A\nB\nA\n", {"A", "B"}}, ListFile{"A\r\nB\nA\nB\r\n", {"A", "B"}},
                                           ListFile{"", {}},
                                           ListFile{"\n", {}},
                                           // line ends converted twice: every trailing "\r" is line end
                                           ListFile{"A\r\r\nB\r\r\r\nA\n", {"A", "B"}},
                                           ListFile{"\r\r\n", {}}));

TEST(FileSave, MissingListFilesGiveEmptyLists) {
    TestGame g;
    EXPECT_TRUE(g.save().flags().empty());
    EXPECT_TRUE(g.save().permFlags().empty());
    EXPECT_TRUE(g.save().searchFlags().empty());
}

TEST(FileSave, AnEmptyListIsWrittenAsAnEmptyFile) {
    TestGame g(withFiles({{"mySaveData.txt", "A\n"}}));
    // Removing the last flag must still write; if the file kept its old line, A would be back at
    // the next start.
    g.save().removeData("A");
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "");
}

TEST(FileSave, AFlagThatCannotBeOneLineIsRefused) {
    TestGame g;
    // Drops the start-up lines, so the three lines counted at the end are one for each refusal.
    g.console().clear();
    // None of these would survive a write and a load: the first would come back as two flags, the
    // empty one would be skipped as a blank line, and the last would lose its "\r" as part of the
    // line end.
    g.save().saveData(std::string("Two\nFlags"));
    g.save().saveData(std::string(""));
    g.save().savePermData(std::string("Bad\r"));
    EXPECT_TRUE(g.save().flags().empty());
    EXPECT_TRUE(g.save().permFlags().empty());
    EXPECT_EQ(g.console().lines().size(), 3u);
}

TEST(FileSave, ARefusedWriteKeepsTheListsInMemory) {
    TestGame g(withFiles({{"myPermData.txt", "GameStarted\n"}, {"mySaveData.txt", "A\n"}}));
    auto& s = g.save();
    g.engine().documents().setWritesFail(true);

    g.console().clear();
    s.savePermData(std::string("GameFinished"));
    s.saveData(std::string("B"));
    s.removeData("A");
    EXPECT_FALSE(s.savePassedData(g.data().toJson()));
    int told = 0; // the first failure is told, in one line naming the file
    for (const auto& line : g.console().lines())
        if (line.rfind("cannot save: ", 0) == 0) {
            ++told;
            EXPECT_NE(line.find("myPermData.txt"), std::string::npos) << line;
        }
    EXPECT_EQ(told, 1);

    EXPECT_EQ(s.permFlags(), (Flags{"GameStarted", "GameFinished"}));
    EXPECT_EQ(s.flags(), (Flags{"B"}));
    EXPECT_EQ(onDisk(g, "myPermData.txt"), "GameStarted\n");
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "A\n");

    // The next write lands everything that failed with it.
    g.engine().documents().setWritesFail(false);
    s.commitSaveData();
    EXPECT_EQ(onDisk(g, "mySaveData.txt"), "B\n");
    EXPECT_EQ(onDisk(g, "myPermData.txt"), "GameStarted\nGameFinished\n");
    EXPECT_NE(onDisk(g, "passedDataSave"), "<missing>");
    EXPECT_TRUE(s.savePassedData(g.data().toJson()));
}

TEST(FileSave, PassedDataFileIsOneObjectWithoutALineEnd) {
    TestGame g;
    PassedData d;
    d.day = 2;
    // Only the day and the search data are set, and only they appear in the file; fields without a
    // value are left out.
    d.searchData = std::vector<SearchResultRecord>{{"Kylerq6"}};
    ASSERT_TRUE(g.save().savePassedData(d.toJson()));
    EXPECT_EQ(onDisk(g, "passedDataSave"), R"({"day":2,"searchData":[{"id":"Kylerq6"}]})");
    EXPECT_EQ(g.save().readPassedData(), d.toJson());
}

class FileSaveBadPassedData : public ::testing::TestWithParam<const char*> {};

// Text that cannot be used gives an empty optional, not an exception or a half-filled record.
TEST_P(FileSaveBadPassedData, ReadsAsAbsent) {
    TestGame g(withFiles({{"passedDataSave", GetParam()}}));
    EXPECT_FALSE(g.save().readPassedData());
}

// Broken JSON is only part of it: "[1,2]", "42" and "null" parse well but are not objects, and
// count as absent too.
INSTANTIATE_TEST_SUITE_P(Cases, FileSaveBadPassedData,
                         ::testing::Values("", "  \n", "not json", R"({"day":)", "[1,2]", "\"day\"", "42", "null"));

TEST(FileSave, AMissingPassedDataFileReadsAsAbsent) {
    TestGame g;
    EXPECT_FALSE(g.save().readPassedData());
}

// A quit between a trip's start and the next checkpoint: the next start finds the trip's place.
TEST(FileSave, AQuitDuringATripKeepsTheLocation) {
    TestGame bare(TestGameOptions{.registerScenes = false, .startUp = false}); // only for its folder
    TestGameOptions o;
    o.documentsDir = bare.documentsDir();
    o.documents = {{"mySaveData.txt", "gameStarted\nLOC:TamselHome\n"}};
    {
        TestGame first(o);
        first.save().saveLocation("HollyHouse");
    } // quit, before any checkpoint
    o.documents.clear();
    TestGame second(o);
    EXPECT_EQ(second.save().getLocation(), "HollyHouse");
}

int alertsNaming(TestGame& g, const std::string& file) {
    int n = 0;
    for (const auto& l : g.console().lines()) n += l.rfind("alert: Saved game damaged: " + file, 0) == 0;
    return n;
}

// A damaged record is kept aside before start-up writes the record back, and the player is told. One
// byte that is not UTF-8 loses nothing else: the record is read with it replaced and Resume goes on.
TEST(FileSave, ADamagedRecordIsKeptAsideAndWhatCanBeReadIsResumed) {
    const std::string bad = "{\"currentScene\":\"AtHomeDay\",\"day\":3,\"time24Hour\":9,\"minutes\":5,\"note\":\"caf\xe9\"}";
    TestGame g(withFiles({{"passedDataSave", bad}, {"mySaveData.txt", "gameStarted\n"}}));
    EXPECT_EQ(onDisk(g, "passedDataSave.bad"), bad);
    EXPECT_EQ(alertsNaming(g, "passedDataSave"), 1);
    EXPECT_EQ(g.data().day, 3);
    EXPECT_EQ(g.data().currentScene, "AtHomeDay");
    EXPECT_FALSE(g.save().recordLost());
    g.advance(2500);
    EXPECT_NE(g.find("Resume"), nullptr);
}

// A record that cannot be read at all leaves nothing to resume: the copy is kept, and the menu offers
// New Game in Resume's place rather than a Resume that lands back on the menu.
TEST(FileSave, AnUnreadableRecordIsKeptAsideAndResumeIsNotOffered) {
    TestGame g(withFiles({{"passedDataSave", "{\"currentScene\":"}, {"mySaveData.txt", "gameStarted\n"}}));
    EXPECT_EQ(onDisk(g, "passedDataSave.bad"), "{\"currentScene\":");
    EXPECT_EQ(alertsNaming(g, "passedDataSave"), 1);
    EXPECT_TRUE(g.save().recordLost());
    g.advance(2500);
    EXPECT_EQ(g.find("Resume"), nullptr);
    EXPECT_NE(g.find("New"), nullptr);
}

// A FIFO named like a flag file hung the start for ever; now it is set aside and the list starts empty.
TEST(FileSave, AFlagFileThatIsNoFileIsSetAsideAndTheGameStarts) {
    TestGame bare(TestGameOptions{.registerScenes = false, .startUp = false});
    ASSERT_EQ(::mkfifo((bare.documentsDir() / "mySearchSaveData.txt").c_str(), 0644), 0);
    TestGameOptions o;
    o.documentsDir = bare.documentsDir();
    o.documents = {{"mySaveData.txt", "gameStarted\nMooreActive\n"}};
    TestGame g(o);
    EXPECT_EQ(g.sceneName(), "startMenu");
    EXPECT_TRUE(g.save().searchFlags().empty());
    EXPECT_EQ(g.save().flags(), (Flags{"gameStarted", "MooreActive"}));
    EXPECT_EQ(alertsNaming(g, "mySearchSaveData.txt"), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(g.documentsDir() / "mySearchSaveData.txt.bad"));
    g.save().saveSearchData("Kylerq6");
    EXPECT_EQ(onDisk(g, "mySearchSaveData.txt"), "Kylerq6\n");
}

} // namespace
} // namespace tamsel
