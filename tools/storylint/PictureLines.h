// Pictures against what their lines state: the pose a line gives someone ("sits", "stands", "lies"), the
// clothes ("jacket off", "in sunglasses"), the things in hand ("holds up the photo"), whoever a line has
// looking at Tamsel ("Kyler grins at me"), and the time of day a chapter's pictures are drawn at against the
// clock the router sets when it starts the chapter.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/storylint/Findings.h"
#include "tools/storylint/RouterProbe.h"
#include "tools/storylint/StoryData.h"

namespace storytools {

struct DrawnPerson {
    std::string who; // the data's key: "kyler"
    std::string pose = "standing";
    std::string expression = "neutral";
    std::string holding;
    bool jacketOff = false, sunglasses = false;
};

// What a described picture draws; pictures without a place describe nothing.
struct DrawnPicture {
    std::string place;
    std::string time = "day";
    std::vector<DrawnPerson> people;
    std::set<std::string> props;
};

// Every id's drawn pictures (two for the ids that depend on where Tamsel is).
using DrawnPictures = std::map<int, std::vector<DrawnPicture>>;
DrawnPictures readDrawnPictures(const std::optional<std::string>& imageTableText);

// What one sentence states about someone in view. `who` is a person key; "" when the line names nobody.
struct LineCue {
    enum Kind { Pose, JacketOff, Sunglasses, Holds, LooksAtMe, Time };
    Kind kind;
    std::string who;
    std::string value; // the pose family ("seated", "standing", "lying"), the item, the expression or the hour's word
};

// `people`: the person keys a name may stand for; `speaker`: who "I" is; `narrated`: Tamsel telling the story
// (only the narration sets the hour).
std::vector<LineCue> cuesOf(const std::string& sentence, const std::set<std::string>& people,
                            const std::string& speaker, bool narrated = false);

// "seated", "standing", "lying" or "" (kneeling, crouching: neither).
std::set<std::string> poseFamilies(const std::string& pose);

// Whether a picture drawn at `time` ("morning", "night", ...) fits the clock at `hour` (0..24).
bool timeFitsHour(const std::string& time, int hour);

void checkPictureLines(const Story& story, const DrawnPictures& pictures,
                       const std::vector<RouterOutcome>* outcomes, Findings& findings);

} // namespace storytools
