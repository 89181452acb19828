// Records the case data builds fresh on every call; callers may change what they receive.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamsel {

// One interview question, fields in authored order.
struct InterviewQuestion {
    std::string location; // the person: "Holly", "Moore" or "Williams"
    std::string id;       // also the question's availability flag and the stem of its other flags
    bool selected = false;
    std::string myText;
    bool isRapport = false;
    bool isLocked = false;
    std::optional<int> unlockCost;
    std::optional<bool> isFirst;
    std::optional<bool> completed;
};

// A person's checklist: the heading (a case note on the person) and the rows in list order.
struct QuestionList {
    std::string heading;
    std::vector<InterviewQuestion> questions;
};

} // namespace tamsel
