// The case file: the authored data of both cases and the rules that turn the flags into what the player
// may do next (interview questions, interview places, evidence pages, scan types, PDA portraits,
// investigation views and sounds). Every call builds fresh records from the tables and the current flags,
// so callers may change what they get. It never writes a flag; its only writes elsewhere are the two map
// lists of the passed-data record and the shared offset `bumpX`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/media/Audio.h"
#include "game/case/caseRecords.h"
#include "game/state/passedData.h"

namespace tamsel {

struct GameContext;
namespace toolkit { class SheetDescriptor; }

// A person's checklist together with the number of questions still open (not completed, not locked).
struct InterviewQuestions {
    QuestionList list;
    int openCount = 0;
};

// One kind of background search on a person.
struct ScanTypeRecord {
    int id = 0; // 1..6, its place on the scan screen
    std::string scanType;
    int quick = 0, full = 0;       // load values
    int quickAct = 0, fullAct = 0; // time weights
    bool operator==(const ScanTypeRecord&) const = default;
};

// One view of an investigation walk.
struct ViewEntry {
    int number = 0;        // 1, 2, ...: the crime-scene file names views by it
    std::string image;     // resource path of the picture
    std::string overlay;   // "Dust", "NA" or "" (none)
    std::string footsteps; // "WalkA" (heel steps) or "WalkGravel"
    std::string voice;     // voice clip played the first time the view shows; "" for none
    bool operator==(const ViewEntry&) const = default;
};

// One numbered sound of an investigation, loaded when the data is asked for (null when it cannot load).
struct SoundEntry {
    int number = 0;
    std::string path;
    engine::SoundHandle sound;
};

struct ImageSFXData {
    std::vector<ViewEntry> views;
    std::vector<SoundEntry> sounds;
};

// One layer of the PDA case screen: the group that holds the picture, the picture itself (filled by
// getPDAImageData), whether it drifts with the tilt parallax, and where it rests (none for the background).
struct PDALayer {
    engine::GroupPtr group;
    engine::ImagePtr image;
    bool parallax = false;
    std::optional<engine::Point> rest;
};

class IData {
public:
    explicit IData(GameContext& context);

    // "TabHolly"/"HollyConversation", "TabMoore"/"MooreConversation", "TabWilliams"/"WilliamsConversation";
    // any other name gives an empty list with no heading and an open count of 0.
    InterviewQuestions getInterviewQuestions(const std::string& name) const;
    // Fills activeMapLocationsI with the interview places that have open questions ("MooreWarehouse" only).
    void checkForInterviews(const std::string& area);

    std::vector<EvidenceRecord> getMooreWarehouseEvidenceData() const;
    std::vector<EvidenceRecord> getKylerEvidenceData() const;
    // The six scan kinds of "TabMoore", "TabHolly", "TabWilliams" or "TabKyler"; empty for other targets.
    std::vector<ScanTypeRecord> getScanData(const std::string& searchTarget) const;
    // Fills the five layers (background, Holly, Williams, Moore or Kyler, MacKay) with their pictures from
    // the PDA sheet, puts each picture into its layer's group and sets bumpX to 128. `kind` is ignored.
    std::vector<PDALayer>& getPDAImageData(const std::string& kind, const toolkit::SheetDescriptor& descriptor,
                                           const engine::ImageSheetPtr& sheet, std::vector<PDALayer>& layers,
                                           engine::TouchListener onCharSelect);
    // Views and sounds of an investigation key (`currentInvestigate`); empty for another key. The sounds
    // are loaded on every call.
    ImageSFXData getImageSFXData(const std::string& key) const;

    // The builders and the steps they share, exposed for the checklist's callers and for tests.
    InterviewQuestions buildHollyQuestions() const;
    InterviewQuestions buildMooreQuestions() const;
    InterviewQuestions buildWilliamsQuestions() const;
    void filterQuestions(std::vector<InterviewQuestion>& questions) const;
    int markQuestions(std::vector<InterviewQuestion>& questions) const;
    static void trimQuestions(std::vector<InterviewQuestion>& questions);

    // The horizontal offset that centres the PDA's 1024-wide art on the 1280-wide stage; the search game
    // reads it. 0 until the PDA has been built once.
    int bumpX = 0;

private:
    GameContext& ctx_;
};

} // namespace tamsel
