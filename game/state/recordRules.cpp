#include "game/state/recordRules.h"

#include <string>

#include "game/state/passedData.h"

namespace tamsel {

bool startChapterRecord(PassedData& d) {
    const std::string chapter = d.nextScene.value_or("");
    const bool stepGiven = d.nextSceneId.has_value();
    d.currentScene = chapter;
    d.ConversationJSON = "ConversationData/" + chapter + ".json";
    d.ConversationData = "ConversationData." + chapter;
    d.ConversationSceneId = d.nextSceneId.value_or(1);
    d.nextScene.reset();
    d.nextSceneId = 1;
    return stepGiven;
}

// Bed time from nine in the evening, interviews from eight to seven, the day's work may end from four.
void checkIfBedTime(PassedData& d) {
    d.mustSleep = false;
    d.canInterview = false;
    d.canQuitWork = false;
    if (!d.time24Hour) return; // no hour, no threshold met
    const int hour = *d.time24Hour;
    if (hour >= 21 || hour < 8) d.mustSleep = true;
    if (hour >= 8 && hour < 19) d.canInterview = true;
    if (hour >= 16 || hour < 8) d.canQuitWork = true;
}

} // namespace tamsel
