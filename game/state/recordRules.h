// Two rules of the passed-data record that several screens apply: how a chapter starts (the router, the
// driver's "chapter" and the evidence review's Unlock) and what the hour allows (the bed-time check).
#pragma once

namespace tamsel {

struct PassedData;

// `currentScene` and the conversation fields from `nextScene` and `nextSceneId`; then `nextScene` absent
// and `nextSceneId` 1. `nextSceneType` is left alone. Returns false when no step was given, so the chapter
// starts at step 1 (the caller says so on its console).
bool startChapterRecord(PassedData& data);

// mustSleep, canInterview and canQuitWork from the hour alone (minutes are not looked at).
void checkIfBedTime(PassedData& data);

} // namespace tamsel
