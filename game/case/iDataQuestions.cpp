// The interview questions of the warehouse fire case and the case notes that head each person's list.
#include "game/case/iDataTables.h"

namespace tamsel::caseTables {

// The table sits in a function-local static: the first call builds it and later calls hand back
// the same vector, so a reference kept by a caller stays good for the rest of the run.
const std::vector<PersonRow>& personRows() {
    // The rows hold string views onto literals, which last as long as the program. A row filled
    // from a temporary std::string would be left pointing at freed text.
    static const std::vector<PersonRow> rows = {
        {"Holly", "Holly: Moore's girlfriend, a teacher. She says she was with him the night the warehouse "
                  "burned."},
        {"Moore", "Moore: leases the burned warehouse from MacKay. His rare scotch was insured for 3.2 "
                  "million."},
        {"Williams", "Williams: homeless, slept behind the warehouse. Arrested for the fire; says he is "
                     "innocent."},
    };
    return rows;
}

// location, id, text, rapport, locked, unlock cost, required first
const std::vector<QuestionRow>& questionRows() {
    // The id of a locked rapport row must also stand in the unlock table of textPopupGoto.cpp, as
    // "MooreRapportBike" does; without a match, touching the row opens no popup and the question
    // stays locked. An empty unlock cost is not the same as 0: "HollyActive" carries 0,
    // "HollyHouse" carries none. Moore has the longest list with seven rows, and the checklist
    // draws at most eight.
    static const std::vector<QuestionRow> rows = {
        {"Holly", "HollyActive", "Ask Holly how she met Moore and how long they have been together.",
         false, false, 0, false},
        {"Holly", "HollyRapportTeacher", "Talk with Holly about her class and the school she loves. (Rapport)",
         true, true, 1, false},
        {"Holly", "HollyHouse", "Ask Holly how a teacher's pay covers a house by the sea in Muir Beach.",
         false, false, std::nullopt, false},
        {"Holly", "HollyNightOfFire", "Ask Holly to go through the night of the fire, hour by hour.",
         false, false, std::nullopt, false},
        {"Holly", "HollyEricEvans", "Ask Holly about Eric Evans, the spirits dealer who sold Moore his scotch.",
         false, false, std::nullopt, false},
        {"Holly", "HollyEscort", "Ask Holly what work takes her out at night. (Tread carefully)",
         false, false, std::nullopt, false},

        {"Moore", "MooreQuestion1", "Ask Moore to walk you through the night of the fire.",
         false, false, std::nullopt, true},
        {"Moore", "MooreRapportBike", "Talk motorcycles with Moore; he rides every weekend. (Rapport)",
         true, true, 1, false},
        {"Moore", "MooreQuestionInsurance", "Ask Moore about the fire insurance and ask him for a copy of the "
                                            "policy.",
         false, false, std::nullopt, false},
        {"Moore", "MooreQuestionLadder", "Ask Moore about the ladder under the forced back window.",
         false, false, std::nullopt, false},
        {"Moore", "MooreQuestionHollyAlibi", "Ask Moore whether Holly was with him all night. Their stories "
                                             "should match.",
         false, false, std::nullopt, false},
        {"Moore", "MooreQuestionSupplier", "Ask Moore who sold him the scotch and wrote its "
                                           "certificates.",
         false, false, std::nullopt, false},
        {"Moore", "MooreQuestionPolicy", "Ask Moore who chose the insurer and who set the insured value.",
         false, false, std::nullopt, false},

        {"Williams", "WilliamsQuestion1", "Ask Williams where he was that night and what he saw.",
         false, false, std::nullopt, true},
    };
    // These rows are fixed text and settings. Whether a question is ticked or completed is kept in
    // InterviewQuestion records, so playing the case changes nothing here.
    return rows;
}

} // namespace tamsel::caseTables
