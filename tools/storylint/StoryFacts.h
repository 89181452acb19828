// The story's facts as resources/storyFacts.json tells them (Holly's house bought three years ago, the
// loans, the bottling year, the wall of the forced window), and the search of a text for a statement that
// contradicts one: a value of the fact's kind standing near one of its subject words, in the same sentence,
// that is not one of the fact's true values. The value nearest to the subject word is the one it states.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/storylint/Findings.h"

namespace storytools {

inline constexpr const char* kFactsFile = "storyFacts.json";

// number: any number, in digits or words, ordinals too ("lane four", "the fourth lane");
// count:  a number right before one of the fact's unit words ("three years", "two lanes");
// year:   four digits from 1800 to 2099 ("in 1946");
// money:  an amount with "$", a scale word or "dollars", or digits grouped by commas ("$3.2 million", "180,000");
// place, wall: one of the phrases the table lists for the kind ("Mill Valley"; "back", "side").
enum class FactKind { Number, Count, Year, Money, Place, Wall };

struct Fact {
    std::string fact;                 // the fact in a sentence, for findings
    std::vector<std::string> subject; // words or phrases that name what the fact is about, lower case
    FactKind kind = FactKind::Number;
    std::vector<std::string> unit;    // count only: what is counted, lower case
    std::vector<double> numbers;      // the true values of number, count, year and money
    std::vector<std::string> words;   // the true values of place and wall, lower case
    std::vector<std::string> shown;   // the same as the table writes them, for findings
    int near = 6;                     // at most this many words between the subject and a value it states
};

struct FactTable {
    std::map<FactKind, std::vector<std::string>> vocabulary; // place and wall: every phrase of the kind
    std::vector<Fact> facts;
};

// Reads the table; what is malformed is reported against `file` and left out.
FactTable readFactTable(const std::string& file, const std::optional<std::string>& text, Findings& findings);

// A statement of a text that a fact contradicts.
struct Contradiction {
    const Fact* fact = nullptr;
    std::string subject; // the subject word as the text has it
    std::string stated;  // the value as the text has it
};

std::vector<Contradiction> contradictions(const FactTable& table, const std::string& text);

// One text of the game and where it stands, as findings name it.
struct StoryText {
    std::string file;  // "ConversationData/HollyConversation.json", "game/case/iDataEvidence.cpp"
    std::string where; // "scene 30", "LadderWindow", "Hollyq3"
    std::string text;
};

// A problem for every statement of every text that a fact of the table contradicts.
void checkFacts(const FactTable& table, const std::vector<StoryText>& texts, Findings& findings);

} // namespace storytools
