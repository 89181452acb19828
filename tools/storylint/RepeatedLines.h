// Lines said word for word in more than one chapter read as copy and paste to a player. An utterance is a
// shown scene's lines joined (a dialogue's question and each answer apart); short ones (under four words,
// "Thank you.") are natural to repeat and are not reported, nor are the catch-phrases the guide names.
#pragma once

#include <set>
#include <string>

#include "tools/storylint/Findings.h"
#include "tools/storylint/StoryData.h"

namespace storytools {

inline constexpr int kRepeatMinWords = 4;

// Warns once per repeated utterance, at its first place, naming every other place.
void checkRepeatedLines(const Story& story, const std::set<std::string>& catchPhrases, Findings& findings);

} // namespace storytools
